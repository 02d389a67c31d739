#pragma once

#include "support/CardsOnScreen.h"
#include "support/ViewTest.h"
#include "table/ScriptedTable.h"
#include "table/cards/TableCardsView.h"

namespace rummy::test {

/// A card area on a bare felt, told of each stored message as the table screen would tell it.
class CardsTest : public ViewTest, public CardsOnScreen {
public:
    static constexpr auto THIRTEEN = "h2,h3,h4&c5,c6,fj&d9,s9,h9&sq,sk,d7,ck";

    CardsTest() : CardsOnScreen(phone) { openTable(); }
    ~CardsTest() override { phone.close(); }

    /// Starts again at an empty table.
    void openTable(const ViewSetup& setup = {.isLandscape = true});
    void seatPlayers(const std::string& type = "101", int seatCount = 6);
    /// Sends the three messages of a deal, with the sevens wild and "s4" on the open pile.
    void sendDeal(std::string_view hand);
    /// Seats the players, deals, and waits until every card has landed.
    void startGame(std::string_view hand = THIRTEEN, const std::string& type = "101", int seatCount = 6);

    void turn(const std::string& player) { table->send("turn", {{"player_id", player}}); }
    void pick(const std::string& player, const char* pile, const char* card, const char* openCard = "s4");
    void discard(const std::string& player, const char* card);
    /// The player's turn has come, and they have this fourteenth card from the closed pile.
    void holdPicked(const char* card);

    platform::Point onTable(platform::Point point) const { return cards->localToGlobal(point); }

    /// What has been asked of the server since the last call, such as "discard h2".
    std::vector<std::string> requests() { return std::exchange(_requests, {}); }

    std::unique_ptr<ScriptedTable> table;
    platform::Sprite* screen = nullptr;
    table::TableCardsView* cards = nullptr;

private:
    void react(const std::string& messageClass);
    void recordRequests();

    int _dealMessages = 0;
    std::vector<std::string> _requests;
};

} // namespace rummy::test
