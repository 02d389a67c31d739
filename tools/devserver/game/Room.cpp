/*
 * Keeps the state of a table, its deadline and the single step that is due next. enter() changes
 * all three and tells the audience, while next() replaces the step alone, so a computer's move can
 * come before the deadline without changing the time shown. The seats are reported by index, with
 * null for a free one.
 */
#include "devserver/game/Room.h"

#include "platform/Clock.h"

namespace rummy::devserver {

// The number of seats comes from the member, as the parameter has been moved from; this needs
// stakes to be declared before seats.
Room::Room(Stakes roomStakes)
    : stakes(std::move(roomStakes)), seats(static_cast<std::size_t>(stakes.seats)) {}

platform::Seconds Room::timeLeft() const {
    return std::max(_stateEnd - platform::Clock::current().elapsed(), platform::Seconds{});
}

void Room::enter(std::string_view state, platform::Seconds duration, platform::Callback onTimeout) {
    _state = state;
    _stateEnd = platform::Clock::current().elapsed() + duration;
    // Without a callback the step that was due is dropped. The deadline is set before the
    // broadcast, because stateJson() reads it.
    _nextStep = onTimeout ? after(duration, std::move(onTimeout)) : platform::Handle();
    broadcast("state", stateJson());
    onChange();
}

void Room::next(platform::Seconds delay, platform::Callback step) {
    _nextStep = after(delay, std::move(step));
}

Players Room::players() const {
    Players players;
    for (const auto& player : seats)
        if (player)
            players.push_back(player.get());
    return players;
}

Player* Room::find(const Account& account) const {
    for (Player* player : players())
        if (&player->account == &account)
            return player;
    return nullptr;
}

Json Room::stateJson() const {
    platform::Seconds shown = timeLeft();
    // In a tournament the client adds the extra time to what it is told; elsewhere it carves it out.
    if (stakes.isTournament() && shown > Pace::EXTRA_TIME + 1s)
        shown -= Pace::EXTRA_TIME;
    return {{"state", _state}, {"remaining_time", std::round(shown.count() * 100) / 100}};
}

Json Room::seatsJson() const {
    Json list(seats.size(), nullptr);
    for (const Player* player : players())
        list[static_cast<std::size_t>(player->seat)] = {
            {"id", player->alias()},
            {"state", player->state},
            {"auto_play", player->autoPlays > 0},
            {"locked_amount", stakes.amount(player->locked)},
            {"details",
             {{"account_id", player->account.id},
              {"gender", player->account.id % 2 == 0 ? "female" : "male"}}}};
    return {{"seats", list}};
}

void Room::announceSeats() const {
    broadcast("seats", seatsJson());
    onChange();
}

} // namespace rummy::devserver
