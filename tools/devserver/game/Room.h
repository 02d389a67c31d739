#pragma once

#include "devserver/Audience.h"
#include "devserver/game/Player.h"
#include "devserver/game/Stakes.h"
#include "platform/Object.h"

namespace rummy::devserver {

/// What a table and its deal share: the seats, the audience, the state, and the one step that comes next.
class Room : public platform::Object, public Audience {
public:
    explicit Room(Stakes roomStakes);

    std::string_view state() const { return _state; }
    platform::Seconds timeLeft() const;

    /// Announces a state, and runs `onTimeout` at its end unless another step has been set by then.
    void enter(std::string_view state, platform::Seconds duration = {}, platform::Callback onTimeout = {});
    /// Makes this the next step, in place of the one that was due.
    void next(platform::Seconds delay, platform::Callback step);

    /// Everybody with a seat, reserved ones included, in seat order.
    Players players() const;
    Player* find(const Account& account) const;

    Json stateJson() const;
    Json seatsJson() const;
    void announceSeats() const;

    const Stakes stakes;
    /// Null where a seat is free.
    std::vector<std::shared_ptr<Player>> seats;
    /// Hears of every change of seats or state.
    platform::Callback onChange = [] {};

private:
    std::string_view _state = RummyEnums::STATE_WAITING;
    platform::Seconds _stateEnd{};
    platform::Slot _nextStep;
};

} // namespace rummy::devserver
