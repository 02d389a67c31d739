#pragma once

#include "support/CardsOnScreen.h"
#include "support/ClientTest.h"
#include "support/LocalServer.h"

namespace rummy::test {

/// The whole client against the local server, with a player who plays at a table by real touches.
///
/// A step that cannot be done, or a wait that does not end, throws and says what is on the screen.
class PlayTest : public ClientTest, public CardsOnScreen {
public:
    static constexpr const char* PLAYER = "demo";
    /// Wins as it stands, whatever the joker.
    static constexpr const char* WINNING_HAND = "h2,h3,h4,h5&c6,c7,c8&d9,s9,h9&sk,dk,ck";

    PlayTest() : CardsOnScreen(phone) {}
    ~PlayTest() override;

    // To a table.

    /// Starts the client and logs the demo account in.
    void enterLobby(const ClientSetup& setup = {});
    /// Asks the lobby for its first table of that kind, confirms, and waits until the table is open. At a
    /// points table the buy-in window is then showing.
    void joinTable(std::string_view gameType = "101", int seats = 6, int tab = model::PLAY_CHIPS_TAB);
    void watchTable(std::string_view gameType = "101", int seats = 6, int tab = model::PLAY_CHIPS_TAB);
    /// Enters the lobby unless the player is there, joins, buys in, and waits for the deal.
    void startGame(std::string_view gameType = "101", int seats = 6, int tab = model::PLAY_CHIPS_TAB);
    bool isAtTable();

    // Waiting.

    /// Lets time pass until the condition holds, and a moment more for what the server has just sent.
    void waitUntil(const std::function<bool()>& condition, platform::Seconds limit = 300s);
    void waitForState(std::string_view state);
    /// Until the cards of the next deal lie in the hand. The player cuts, if asked to.
    void waitForDeal();
    /// Also until the cards have come to rest.
    void waitForTurn();
    /// Until no card of the hand moves.
    void letCardsRest();

    // Moves. Each returns when the server has answered and the cards have come to rest.

    /// Taps a button by its caption or its picture.
    void press(std::string_view name);
    /// "open" or "closed".
    void pick(std::string_view pile);
    void discard(const rules::CardId& card);
    /// Selects and groups until the hand has these groups, in whatever order.
    void arrange(const rules::CardGroups& groups);
    /// Selects the card, presses SHOW and says Yes.
    void show(const rules::CardId& card);
    /// Presses DECLARE and says Yes to the preview.
    void declare();
    void drop();
    /// Through the title bar and its questions.
    void leaveTable();

    /// Picks, and discards or wins, as a sound player would.
    void playTurn();
    /// Plays the running or the next game until its score shows, and checks at every turn that the hand on
    /// the screen is the server's.
    void playGame();
    /// The cards alone; their order may be on its way to the server.
    void expectServersHand();

    LocalServer local{network};

private:
    void askLobby(const platform::Event<model::Row>& request, const model::Row& row);
    /// Of two equal cards the right one, which is the one not yet grouped.
    void select(const rules::CardGroup& cards);
    void cutIfAsked();
};

} // namespace rummy::test
