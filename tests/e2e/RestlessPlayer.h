#pragma once

#include "e2e/BadNetwork.h"
#include "e2e/SeededTest.h"

namespace rummy::table {
class PlayerCardComp;
}

namespace rummy::test {

/// A player who mostly plays soundly, fidgets with the cards, and waits for no animation and no answer. A
/// touch may therefore miss or be lost; the player then simply tries again.
class RestlessPlayer {
public:
    RestlessPlayer(SeededTest& test, BadNetwork& network) : _test(test), _network(network) {}

    /// Makes the move that is due, or else fidgets or rests.
    void act();
    /// Whether the game waits for this player.
    bool isAwaited() const;
    /// From left to right, without a discard that is flying off.
    std::vector<table::PlayerCardComp*> cardViews() const;

private:
    bool answerDialog();
    void pick();
    void endTurn();
    void declare();
    void fidget();

    /// Leaves these cards selected and no others, if the hand shows them.
    bool select(const rules::CardGroup& cards);
    void drag(const table::PlayerCardComp& card, platform::Point to);
    void confirm(std::string_view button);
    void pause();

    SeededTest& _test;
    BadNetwork& _network;
    Phone& _phone = _test.phone;
    LocalServer& _server = _test.local;
    Chance& _chance = _test.chance;
};

} // namespace rummy::test
