/*
 * Turns the server's seat list into the one shown on screen, where the player's own seat comes
 * first. storeSeats reads and counts the entries, then rotates the list if the player is in the
 * game and turning is allowed, and finally compares the ids with those of the previous list. Each
 * seat keeps its server number through the rotation, which is how the dealer, remembered by server
 * seat, is found again. Seats, state and dealer messages each recompute the dealer's client seat
 * when they change what it rests on.
 */
#include "table/controller/store/SeatKeeper.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "platform/Clock.h"
#include "table/TableContext.h"
#include "table/controller/store/WireValues.h"

#include <algorithm>
#include <ranges>

namespace rummy::table {

using namespace core;
using model::QVAppModel;
using model::SeatDetailVO;
using rules::RummyEnums;

namespace {

// Position 1 would be the neighbouring seat on screen; with two players it is the one across.
int clientSeatOf(int position, bool isTwoSeatTable) {
    return isTwoSeatTable && position == 1 ? model::OPPOSITE_CLIENT_SEAT : position;
}

} // namespace

std::vector<std::string> SeatKeeper::storeSeats(const Json& entries) {
    auto& info = _game.gameInfoVO;
    // countPlayer only adds to the count and raises the flags, so they must start afresh for each
    // message.
    info.playersInGame = 0;
    info.isPlayerActive = false;
    info.isPlayerReserved = false;

    // Once the table's size is known the list has a place for each of its seats, however few a message names:
    // a list of two at a table of six is not a table of two.
    auto& seats = _game.seatsVO.seats;
    const bool isSized = _game.tableConfigVO.maximumNumberOfPlayers > 0;
    // At a table of six, two entries still give six places. While the size is unknown the list
    // grows to the longer of the old and new ones, up to the limit, and does not shrink.
    seats.resize(isSized ? seatLimit() : std::min(std::max(seats.size(), entries.size()), seatLimit()));
    std::vector<std::string> players;
    for (std::size_t position = 0; position < std::min(entries.size(), seats.size()); ++position) {
        auto& seat = seats[position];
        // Cleared first, so an entry that is not an object leaves the seat empty.
        seat.reset();
        if (const Json& entry = element(entries, position); entry.is_object()) {
            seat = readSeat(entry, static_cast<int>(position));
            countPlayer(*seat);
            players.push_back(seat->id);
        }
    }
    // A reservation that no message renews or ends would have the player ask for the seat for ever.
    for (auto& seat : seats | std::views::drop(entries.size()))
        if (seat && seat->state == RummyEnums::PLAYERSTATE_RESERVED)
            seat.reset();

    if (!info.isPlayerActive)
        correctDealerPosition();
    else if (mayTurnSeats())
        reArrangeSeats();
    return checkUserLeft(std::move(players));
}

void SeatKeeper::storeStateData(const Json& data) {
    _game.stateVO = {.state = textAt(data, "state"),
                     .extended = flagAt(data, "extended"),
                     .startTime = numberAt(data, "start_time"),
                     .remainingTime = numberAt(data, "remaining_time"),
                     .receivedAt = platform::Clock::current().elapsed()};
    // A show belongs to its game. Not every game has a cut, which would clear it too.
    if (_game.stateVO.isBetweenGames())
        _game.showVO = {};
    if (!_game.stateVO.isBeforeStart())
        return;
    // Before the start no game is numbered; 0 makes the later checks for an earlier game answer
    // no.
    _game.gameIdVO.gameId = "0";
    // A player waiting at a points table is not turned while a game runs, so the turn left out
    // then is made up here.
    if (_game.tableConfigVO.isPointsTable())
        reArrangeSeats();
}

void SeatKeeper::storeDealerData(const Json& data) {
    _dealerPosition = intAt(data, "seat_id");
    correctDealerPosition();
    // Must follow the correction, so that it copies the client seat and not an outdated one.
    _game.dealerVO.cutSeatId = _game.dealerVO.seatId;
    _game.dealerVO.cutPlayerId = textAt(data, "cut_player_id");
}

std::size_t SeatKeeper::seatLimit() const {
    const int seatCount = _game.tableConfigVO.maximumNumberOfPlayers;
    // A table larger than the screen has seats for is cut to what can be shown; a size of 0 or
    // less means not known yet.
    const int limit =
        seatCount > 0 ? std::min(seatCount, model::CLIENT_SEAT_COUNT) : model::CLIENT_SEAT_COUNT;
    return static_cast<std::size_t>(limit);
}

SeatDetailVO SeatKeeper::readSeat(const Json& entry, int serverSeat) {
    const Json& details = member(entry, "details");
    SeatDetailVO seat{.id = textAt(entry, "id"),
                      .state = textAt(entry, "state"),
                      .serverSeatNumber = serverSeat,
                      .clientSeatNumber =
                          clientSeatOf(serverSeat, _game.tableConfigVO.maximumNumberOfPlayers == 2),
                      .lockedAmount = amountAt(entry, "locked_amount"),
                      .accountId = textAt(details, "account_id"),
                      .gender = textAt(details, "gender"),
                      .locale = textAt(details, "locale"),
                      .currency = textAt(details, "currency"),
                      .autoPlay = flagAt(entry, "auto_play"),
                      .chatEnabled = flagAt(details, "chat_enabled"),
                      .leaveAfterRound = flagAt(entry, "leave_after_round")};
    if (seat.gender.empty())
        seat.gender = "male";
    // The index is a reference into a map by player id, so the picture picked here is remembered
    // and the player keeps it through later seat messages. The gender must have its fallback by
    // now, because the picture is chosen by it.
    auto& avatar = _game.gameInfoVO.avatarInfo[seat.id];
    if (avatar.empty())
        avatar = QVAppModel::getInstance().getAvatarImage(seat.gender);
    seat.avatar = avatar;
    return seat;
}

void SeatKeeper::countPlayer(const SeatDetailVO& seat) {
    auto& info = _game.gameInfoVO;
    const bool isReserved = seat.state == RummyEnums::PLAYERSTATE_RESERVED;
    info.isPlayerReserved |= isReserved;
    // Reserved and spectating seats are taken but not in the game. If the player's own seat is one
    // of these, isPlayerActive stays false and the list is not turned.
    if (isReserved || seat.state == RummyEnums::PLAYERSTATE_SPECTATING)
        return;
    ++info.playersInGame;
    if (isOwn(seat.id)) {
        info.isPlayerActive = true;
        info.playerState = seat.state;
    }
}

bool SeatKeeper::mayTurnSeats() const {
    // playerState is set while the seats are counted, so this is asked after the count.
    const bool sitsOutGame = _game.tableConfigVO.isPointsTable() &&
                             _game.gameInfoVO.playerState == RummyEnums::PLAYERSTATE_WAITING;
    return _game.stateVO.state != RummyEnums::STATE_TOSS && !sitsOutGame;
}

void SeatKeeper::reArrangeSeats() {
    auto& seats = _game.seatsVO.seats;
    // A, own, B, C becomes own, B, C, A. If the player has no seat here, the search gives the end
    // and nothing moves.
    std::ranges::rotate(
        seats, std::ranges::find_if(seats, [](const auto& seat) { return seat && isOwn(seat->id); }));
    // Client seats follow the new positions; serverSeatNumber is left alone, as the dealer is
    // looked up by it.
    for (std::size_t position = 0; position < seats.size(); ++position)
        if (seats[position])
            seats[position]->clientSeatNumber = clientSeatOf(static_cast<int>(position), seats.size() == 2);
    correctDealerPosition();
}

void SeatKeeper::correctDealerPosition() {
    // A dealer who has left, or is not yet named, marks no seat, least of all the player's own.
    const auto& seats = _game.seatsVO.seats;
    // Tests that a dealer has been named before reading the number; the optional is empty until a
    // dealer message comes.
    const bool isSeated = _dealerPosition && std::ranges::any_of(seats, [this](const auto& seat) {
                              return seat && seat->serverSeatNumber == *_dealerPosition;
                          });
    _game.dealerVO.seatId = isSeated
                                ? QVAppModel::getInstance().getClientSeatID(*_dealerPosition, _game.seatsVO)
                                : model::NO_SEAT;
}

std::vector<std::string> SeatKeeper::checkUserLeft(std::vector<std::string> players) {
    // The new list takes the place of the old one, which is then stripped of everybody still
    // present. After A, B, C a list of A, C answers B, and the first list answers nobody if none
    // was stored before.
    auto left = std::exchange(_round.allPlayers, std::move(players));
    for (const auto& player : _round.allPlayers)
        std::erase(left, player);
    return left;
}

} // namespace rummy::table
