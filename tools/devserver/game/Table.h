#pragma once

#include "devserver/game/Round.h"

namespace rummy::devserver {

/// One table: who comes, sits and goes, and the rounds that they play.
class Table {
public:
    /// Takes what a player has on the table when they get up.
    using Cashier = std::function<void(Account&, Money)>;

    /// At an exhibition table the computer players play on their own, for as long as somebody watches.
    Table(House& house, int id, Stakes stakes, bool isExhibition);

    /// A large table keeps a seat free for whoever watches.
    static int exhibitionSize(const Stakes& stakes) { return std::max(stakes.seats - 1, 2); }

    int id() const { return _id; }
    bool isExhibition() const { return _isExhibition; }
    const Stakes& stakes() const { return _room.stakes; }
    Room& room() { return _room; }
    const Room& room() const { return _room; }
    /// The deal that is being played or scored; otherwise null.
    const Deal* deal() const { return _deal.get(); }
    bool isPlaying() const { return _round != nullptr; }
    bool hasPerson() const;
    bool hasRoom() const;

    void connect(Peer& peer);
    void disconnect(Peer& peer);
    void handle(Peer& peer, const std::string& messageClass, const Json& data);

    /// Holds a seat for a while. The client sits down by itself when it sees the reservation.
    void reserve(Account& account);
    /// Seats these players, each with their chips, for a single deal.
    void playOnce(const std::vector<std::pair<Account*, Money>>& entrants, Cashier cashier);
    /// The player gets up, whatever that costs.
    void remove(Account& account);

private:
    // Seats: Table.cpp
    Player& place(Account& account, int seat);
    std::optional<int> freeSeat(int preferred) const;
    void sit(Account& account, const Json& data);
    Money buyIn(Account& account, int seat, const Json& amount);
    void onSeated(Player& player);
    void refill(Player& player, const Json& amount);
    void leave(Account& account, bool isForced);
    void stand(Player& player);
    void inviteComputers();
    void seatComputers();
    /// A player coming back may hear the game before the configuration.
    void describe(Peer& peer) const;
    void describeGame(Peer& peer) const;

    // Rounds: TableRounds.cpp
    std::vector<std::shared_ptr<Player>> seated() const;
    bool isWanted() const;
    bool isDeserted() const;
    void awaitPlayers();
    void beginCountdown();
    void beginRound();
    void beginDeal();
    void onDrop(Player& player);
    void showScore();
    bool hasOffer(const Player& player) const;
    void afterScore();
    void endRound();
    void rejoin(Player& player);
    void split(Player& player);
    void requireScoreShown() const;
    Json potJson() const;

    House& _house;
    int _id;
    bool _isExhibition;
    Room _room;
    Cashier _cashier;

    int _roundId = 1;
    bool _needsToss = true;
    int _startingSeat = 0;
    std::unique_ptr<Round> _round;
    std::unique_ptr<Deal> _deal;
};

} // namespace rummy::devserver
