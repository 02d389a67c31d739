/*
 * Runs one table between its connections and its game: it tells peers what is going on, routes
 * their messages, and seats and removes players. handle offers a message to the running deal first
 * and treats the rest as table business. Money enters a seat as locked through sit, refill,
 * seatComputers or playOnce, and leaves through stand, which passes it to _cashier. A player who
 * leaves is marked, forfeits a running deal and is charged before the seat is emptied.
 */
#include "devserver/game/Table.h"

#include <algorithm>

namespace rummy::devserver {

// Unless playOnce puts another cashier in place, what a player takes from the table goes back to
// the wallet.
Table::Table(House& house, int id, Stakes stakes, bool isExhibition)
    : _house(house), _id(id), _isExhibition(isExhibition), _room(std::move(stakes)),
      _cashier([this](Account& account, Money amount) { account.wallet[_room.stakes.currency] += amount; }) {}

bool Table::hasPerson() const {
    return std::ranges::any_of(_room.players(), &Player::isPerson);
}

bool Table::hasRoom() const {
    // A points table takes newcomers while it is playing; the other games only before they start.
    return freeSeat(0) && (!isPlaying() || stakes().isPoints());
}

void Table::connect(Peer& peer) {
    _room.add(peer);
    describe(peer);
    // Set only after describe, which takes a peer whose open table is already this one for a
    // returning client and treats it differently.
    peer.account->openTable = _id;
    if (_isExhibition)
        inviteComputers();
}

void Table::describe(Peer& peer) const {
    const Json config{{"id", std::to_string(_id)}, {"config", stakes().toConfig()}};
    // Only a returning client can get the game ahead of the config, at random by the configured
    // share. Either way the config is sent once.
    const bool isConfigLast = peer.account->openTable == _id &&
                              std::bernoulli_distribution(_house.gameBeforeConfigShare)(_house.random);
    if (!isConfigLast)
        peer.send("table_config", config);
    describeGame(peer);
    if (isConfigLast)
        peer.send("table_config", config);
}

void Table::describeGame(Peer& peer) const {
    const Player* own = _room.find(*peer.account);
    const bool isDealing = _deal && !_deal->isOver();
    // The deal named below is one more than those played, both during a deal and with the winners:
    // after three scored deals the score state names 3, and the winners state names 4.
    const bool showsWinners = _room.state() == RummyEnums::STATE_WINNER;

    // This clears the client's table, where the cards of a deal whose end it missed may still lie.
    if (peer.account->openTable == _id)
        peer.send("version", {{"version", "1"}});
    peer.send("round_id", {{"round_id", _roundId}});
    peer.send("state", _room.stateJson());
    peer.send("seats", _room.seatsJson());
    if (!_round)
        return;

    // Outside the score state the client takes a score to be that of the deal before the one named.
    peer.send("game_id", {{"game_id", _round->dealsPlayed() + (isDealing || showsWinners ? 1 : 0)}});
    peer.send("pot", potJson());
    if (!_round->scoreJson().is_null())
        peer.send("score", _round->scoreJson());
    if (!_round->winnersJson().is_null())
        peer.send("winners", _round->winnersJson());
    if (isDealing)
        _deal->describe(peer, own);
}

void Table::disconnect(Peer& peer) {
    _room.remove(peer);
    // A deal that has been won is still scored, since its winner may be the one who went.
    if (isDeserted() && _room.state() != RummyEnums::STATE_MELD)
        endRound();
}

void Table::handle(Peer& peer, const std::string& messageClass, const Json& data) {
    Account& account = *peer.account;
    if (messageClass == "sit")
        return sit(account, data);
    if (messageClass == "leave")
        return leave(account, core::flagAt(data, "force"));

    // Null for somebody who only watches, which is why sit and leave are dealt with above. The
    // deal gets the first say, and what it does not accept goes on to the table.
    Player* player = _room.find(account);
    if (player && _deal && !_deal->isOver() && _deal->includes(*player) &&
        _deal->handle(*player, messageClass, data))
        return;
    // The client sends these by itself, also when a glide of its own ends after the deal has.
    if (messageClass == "meld_groups" || messageClass == "hand")
        return;
    // A reserved seat is not yet paid for, so it gives no right to the actions below.
    if (!player || player->isReserved())
        throw Refusal("You have no seat at this table", "NotSeated");

    if (messageClass == "refill")
        refill(*player, core::member(data, "amount"));
    else if (messageClass == "refund_amount")
        peer.send("amount_info", {{"amount", stakes().amount(player->locked)}});
    else if (messageClass == "rejoin")
        rejoin(*player);
    else if (messageClass == "split")
        split(*player);
    else
        throw Refusal("You cannot do that now", "NotAllowedNow");
}

Player& Table::place(Account& account, int seat) {
    // at() throws for a seat outside the table. A player replaced here lives on as long as the
    // round still holds it.
    auto& place = _room.seats.at(static_cast<std::size_t>(seat));
    place.reset(new Player{.account = account, .seat = seat});
    return *place;
}

std::optional<int> Table::freeSeat(int preferred) const {
    // Starts at the preferred seat and wraps around: with 6 seats and 4 preferred, the order is 4,
    // 5, 0, 1, 2, 3.
    for (int step = 0; step < stakes().seats; ++step)
        if (const int seat = (preferred + step) % stakes().seats;
            !_room.seats.at(static_cast<std::size_t>(seat)))
            return seat;
    return std::nullopt;
}

void Table::reserve(Account& account) {
    if (_room.find(account))
        return;
    // value() throws when the table is full, so a free seat is a precondition. The timer keeps a
    // reference to the account, which has to outlive it.
    place(account, freeSeat(_house.preferredSeat).value()).reservation =
        _room.after(Pace::RESERVATION, [this, &account] { remove(account); });
    _room.announceSeats();
}

void Table::sit(Account& account, const Json& data) {
    Player* held = _room.find(account);
    // The client asks again for as long as it sees its seat reserved.
    if (held && !held->isReserved())
        return _room.tell(account, "seats", _room.seatsJson());

    const int seat = core::intAt(data, "seat_id");
    const bool wasReserved = held != nullptr;
    // The reservation goes first, or buyIn would find the player's own seat taken. held dangles
    // from here on, hence the flag above.
    if (held)
        _room.seats[static_cast<std::size_t>(held->seat)].reset();
    try {
        const Money amount = buyIn(account, seat, core::member(data, "buyin_amount"));
        Player& player = place(account, seat);
        player.locked = amount;
        onSeated(player);
    } catch (const Refusal&) {
        // The reservation is already gone, so the others have to learn that the seat is free
        // again.
        if (wasReserved)
            _room.announceSeats();
        throw;
    }
}

Money Table::buyIn(Account& account, int seat, const Json& amount) {
    // The remainder keeps the search inside the table, and the comparison then rejects both taken
    // and impossible seats: at 6 seats, 7 becomes 1, and no result can equal 7.
    if (stakes().isTournament() || !hasRoom() || seat < 0 || freeSeat(seat % stakes().seats) != seat)
        throw Refusal("You cannot take this seat now", "CantSitNow");
    // Outside points games the amount sent is ignored and the entry fee is taken.
    const Money brought = stakes().isPoints() ? amountIn(amount, stakes().currency) : stakes().bet;
    if (brought < stakes().minimumBuyIn() || brought > stakes().maximumBuyIn())
        throw Refusal("This amount cannot be brought to the table", "BuyinFailure");
    // Paying comes last, so the refusals above cost nothing.
    if (!account.pay(stakes().currency, brought))
        throw Refusal("Not enough account balance", "InsufficientBalance");
    return brought;
}

void Table::onSeated(Player& player) {
    const bool isCountingDown = _room.state() == RummyEnums::STATE_STARTING;
    // Whoever sits down during the countdown still plays in the coming game, so the pot is
    // announced anew; others wait.
    player.state = isCountingDown ? RummyEnums::PLAYERSTATE_PLAYING : RummyEnums::PLAYERSTATE_WAITING;
    _room.announceSeats();
    if (isCountingDown)
        _room.broadcast("pot", potJson());
    inviteComputers();
}

void Table::refill(Player& player, const Json& amount) {
    const Money added = amountIn(amount, stakes().currency);
    // The minimum applies to the stake after the refill: at 5 a point it is 400, so a player with
    // 150 left has to add at least 250.
    if (!stakes().isPoints() || stakes().isTournament() || added == 0 || added > stakes().maximumBuyIn() ||
        player.locked + added < stakes().minimumBuyIn())
        throw Refusal("This amount cannot be brought to the table", "BuyinFailure");
    if (!player.account.pay(stakes().currency, added))
        throw Refusal("Not enough account balance", "InsufficientBalance");
    player.locked += added;
    _room.broadcast("refill", {{"player_id", player.alias()}, {"amount", stakes().amount(added)}});
    _room.announceSeats();
}

void Table::leave(Account& account, bool isForced) {
    // Also between games: the client closes a seated player's table only by way of this question.
    if (const Player* player = _room.find(account); player && !player->isReserved() && !isForced)
        throw Refusal("Leaving now forfeits the bet", "caution");
    // Reached only once the leave is accepted, so a caution leaves the open table as it was.
    if (account.openTable == _id)
        account.openTable = 0;
    remove(account);
}

void Table::remove(Account& account) {
    Player* player = _room.find(account);
    if (!player)
        return;
    player->hasLeft = true;
    // forfeit has to come before charge, which does nothing for a player without a result. Outside
    // a deal, leaving cancels a split that is on offer, but not one that all have agreed to.
    if (_deal && !_deal->isOver() && _deal->includes(*player)) {
        _deal->forfeit(*player);
        _round->charge(*player);
    } else if (_round && _round->canSplit(*player) && !_round->isSplitAgreed())
        _round->withdrawSplit();

    // In a tournament, dropping has freed the seat already.
    if (_room.find(account))
        stand(*player);
    _room.announceSeats();
    if (_room.state() != RummyEnums::STATE_STARTING)
        return;
    // The countdown needs two players and a reason to go on; otherwise it is called off.
    if (seated().size() < 2 || !isWanted())
        endRound();
    else
        _room.broadcast("pot", potJson());
}

void Table::stand(Player& player) {
    // Holds on to the player while the seat is emptied, since the reference may otherwise point to
    // a deleted object.
    const auto keep = std::exchange(_room.seats[static_cast<std::size_t>(player.seat)], nullptr);
    player.hasLeft = true;
    if (player.isPerson())
        _room.broadcast("stand", {{"player_id", player.alias()}});
    // Emptied as it is paid out, so the same stake is not paid twice.
    _cashier(player.account, std::exchange(player.locked, 0));
}

void Table::inviteComputers() {
    if (_room.state() == RummyEnums::STATE_WAITING && isWanted())
        _room.next(Pace::COMPUTERS_ARRIVE, [this] { seatComputers(); });
}

void Table::seatComputers() {
    // Asked again, because things may have changed since the invitation was scheduled.
    if (!isWanted())
        return;
    int wanted = _isExhibition ? exhibitionSize(stakes()) : _house.computersPerTable;
    // Computers already seated count towards the number, which can drop below 0; the loop then
    // seats nobody.
    wanted -= static_cast<int>(std::ranges::count(_room.players(), false, &Player::isPerson));

    std::vector<Account*> computers = _house.accounts.computers();
    std::ranges::shuffle(computers, _house.random);
    for (Account* computer : computers) {
        const auto seat = freeSeat(0);
        if (seat && wanted > 0 && !_room.find(*computer)) {
            Player& player = place(*computer, *seat);
            player.state = RummyEnums::PLAYERSTATE_WAITING;
            player.locked = stakes().maximumBuyIn();
            --wanted;
        }
    }
    if (seated().size() >= 2)
        beginCountdown();
}

void Table::playOnce(const std::vector<std::pair<Account*, Money>>& entrants, Cashier cashier) {
    // From now on, what a player still holds when standing up goes to this cashier instead of the
    // wallet.
    _cashier = std::move(cashier);
    for (const auto& [account, chips] : entrants) {
        // value() throws if there are more entrants than seats. The chips become the stake
        // directly, without the checks and payment of buyIn.
        Player& player = place(*account, freeSeat(0).value());
        player.state = RummyEnums::PLAYERSTATE_WAITING;
        player.locked = chips;
    }
    beginCountdown();
}

} // namespace rummy::devserver
