#pragma once

#include "table/TableComp.h"

namespace rummy::table {

class AvatarTimerComp;

/// One place at the table: its player, an invitation to join, or an empty seat.
class Avatar : public TableComp {
public:
    enum class State { Join, Seat, Avatar };

    /// 0 is the bottom place; 1 to 5 run along the top from the right.
    explicit Avatar(int seatNumber) : _seatNumber(seatNumber) {}

    int seatNumber() const { return _seatNumber; }
    const std::optional<model::SeatDetailVO>& seatData() const { return _seatData; }
    /// The player's own reserved seat answers by asking to sit, or for the buy-in window.
    void setSeatData(std::optional<model::SeatDetailVO> seat);
    bool isCurrentUser() const;

    void updateForNewTable();
    void updateUserDetails();
    void updateTourneyRanks();
    /// Starts or ends the turn's countdown and highlight.
    void showActive(bool isActive);
    void clearAvatar();

private:
    void createView() override;
    void createPlayerView(platform::Color plateColor);
    void createPlaceIndicator();
    void setState(State state);
    State emptyState() const;
    void showPlayer();
    void showPlaceIndicator();
    void requestSeat(int serverSeat, bool needsBuyIn);
    void startTurnCountdown();

    int _seatNumber;
    std::optional<model::SeatDetailVO> _seatData;
    bool _isPlaceNotified = false;
    platform::Slot _placeDelay;

    Image* _highlightBg_L = nullptr;
    Button* _joinButton = nullptr;
    DisplayObject* _seatEmpty = nullptr;
    Sprite* _player = nullptr;
    Image* _namePlate = nullptr;
    Label* _nameTxt = nullptr;
    Label* _balanceTxt = nullptr;
    Image* _waitIcon = nullptr;
    AvatarTimerComp* _timerComp = nullptr;
    DisplayObject* _placeIndicator = nullptr;
};

} // namespace rummy::table
