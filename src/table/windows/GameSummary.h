#pragma once

#include "table/windows/TableWindow.h"

#include <optional>

namespace rummy::platform {
class ScrollContainer;
}

namespace rummy::table {

/// Every player's result of the last game. It raises `REJOIN_CLICKED`, `SPLIT_CLICKED` and, for a refill,
/// `SHOW_USER_BUYIN`.
class GameSummary : public TableWindow {
public:
    /// Opened from the menu, by a mouse click, it has no countdown and makes no offer.
    void update(bool isMouseClick = false);
    /// Also empties the rows and stops the countdown.
    void hide() override;
    void hideJoin() { _rejoinButton->setVisible(false); }
    /// Stops the countdown.
    void cleanUp();

private:
    void createView() override;
    void createList(const platform::Rect& box);
    void createFooter(const platform::Rect& box);
    Button& addOffer(const platform::Event<>& event, platform::Point position);
    void updateTitle(bool isMouseClick);
    void updateJoker();
    void updateRows();
    /// The row at the top of the list, which shows the winner's row whole.
    int firstRowInSight(int rows, std::optional<int> winner, std::optional<int> own) const;
    void startCountdown();
    void makeOffer();

    Label* _title = nullptr;
    platform::ScrollContainer* _list = nullptr;
    double _listHeight = 0;
    Button* _rejoinButton = nullptr;
    Label* _rejoinCaption = nullptr;
    Button* _splitButton = nullptr;
    Image* _circle = nullptr;
    Label* _seconds = nullptr;
    Label* _jokerCaption = nullptr;
    Sprite* _joker = nullptr;
    std::string _gameId;
    platform::Slot _countdown;
    platform::Slot _turning;
};

} // namespace rummy::table
