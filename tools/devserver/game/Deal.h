#pragma once

#include "devserver/House.h"
#include "devserver/game/Room.h"

namespace rummy::devserver {

/// One deal, from the toss to the last declare. It ends when every player has a result.
class Deal {
public:
    struct Listener {
        /// A player has dropped or left, and the others may play on.
        std::function<void(Player&)> onDrop;
        platform::Callback onEnd;
    };

    /// `players` are in turn order, the one who starts first.
    Deal(House& house, Room& room, Players players, int number, Listener listener);

    void begin(bool withToss);

    /// Takes a move of a person. False for a message that is no move; refuses a move that is not allowed.
    bool handle(Player& player, const std::string& messageClass, const Json& data);
    /// The player leaves the table, at full points unless the result is in already.
    void forfeit(Player& player);
    /// Tells a new connection all that it may know of the deal. `own` is null for a watcher.
    void describe(Peer& peer, const Player* own) const;

    bool isOver() const { return _isOver; }
    bool includes(const Player& player) const;
    const Players& players() const { return _players; }
    const Piles& piles() const { return _piles; }
    /// Whose turn it is; null before the first turn.
    const Player* current() const { return _current; }
    bool hasPicked() const { return _hasPicked; }
    bool isFirstPick() const { return _isFirstPick; }
    /// The card that lies face down during a show; otherwise empty.
    const CardId& showCard() const { return _showCard; }

private:
    // Getting started: Deal.cpp
    void takeStackedDeal();
    void toss();
    void offerCut();
    void cut(Player& player, int index);
    void finishCut(int index);
    void dealCards();
    Player& dealer() const { return *_players.back(); }
    Player& cutter() const { return *_players[_players.size() - 2]; }
    Json dealerJson() const;
    Json jokerJson() const;
    Json turnJson() const;
    Json discardsJson() const;

    // Turns: DealTurns.cpp
    void passTurn();
    void beginTurn();
    void requireTurn(const Player& player) const;
    void requirePickedCard() const;
    void pick(Player& player, const std::string& pile);
    void discard(Player& player, const CardId& card);
    void drop(Player& player);
    void putOut(Player& player, int points);
    void playOnWithout(const Player& player);
    void playComputerTurn();
    void finishComputerTurn();
    void onTurnTimeout();
    void setAutoPlays(Player& player, int count);

    // Show and declare: DealShow.cpp
    void show(Player& player, const CardId& card);
    void declare(Player& player, const CardGroups& groups);
    void declareFor(Player& player);
    void judge(Player& player, bool isAutomatic);
    void acceptShow(bool isAutomatic);
    void rejectShow();
    void declareForComputers();
    void declareForEverybody();
    Json meldJson(const Player& player) const;

    /// Those who have no result yet.
    Players remaining() const;
    void end();

    House& _house;
    Room& _room;
    Players _players;
    int _number;
    Listener _listener;

    Piles _piles;
    StackedDeal _stacked;
    Json _tossCards;
    std::optional<int> _cutIndex;
    Player* _current = nullptr;
    /// Who threw the open card; null if nobody did, or it has been covered since.
    Player* _lastDiscarder = nullptr;
    bool _isFirstPick = true;
    bool _hasPicked = false;
    CardId _pickedCard;
    CardId _showCard;
    bool _isOver = false;
};

} // namespace rummy::devserver
