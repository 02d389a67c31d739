#include "support/CardsOnScreen.h"
#include "support/ClientTest.h"
#include "table/ScriptedTable.h"
#include "table/cards/Piles.h"
#include "table/cards/PlayerCardComp.h"
#include "table/seats/Avatar.h"
#include "table/seats/AvatarTimerComp.h"
#include "table/seats/DealerIcon.h"

#include <fmt/format.h>

namespace rummy::test {
namespace {

using core::Json;

/// What the server tells of a game in play: the messages, and what the player must then see.
struct GameOnServer {
    std::vector<std::pair<std::string, Json>> messages;
    std::string hand;
    std::string wild;
    std::string openCard;
    /// The own seat's countdown: the server's 25 s less the 15 s of extra time, two seconds on.
    std::string turn = "asha 8";
};

/// The aces are wild. The server's seats are in its own order, the player's second.
GameOnServer dealtGame() {
    constexpr auto HAND = "h2,h3,h4&c6,c7,c8&d9,s9,h9&sk,dk,ca,sq";
    const auto groups = rules::fromHandText(HAND);
    return {.messages = {{"seats", json(R"({"seats": [{"id": "ravi", "state": "playing"},
                                                       {"id": "asha", "state": "playing"}]})")},
                         {"state", {{"state", "play"}, {"remaining_time", 25}}},
                         {"round_id", {{"round_id", 9}}},
                         {"game_id", {{"game_id", 2}}},
                         {"dealer", {{"seat_id", 0}, {"cut_player_id", "asha"}}},
                         {"hand", {{"hand", rules::flatten(groups)}, {"meld_groups", groups}}},
                         {"joker", json(R"({"open_joker": "sa", "jokers": ["sa", "ha", "da", "ca"]})")},
                         {"open_card", {{"open_card", "h5"}}},
                         {"turn", {{"player_id", "asha"}, {"has_picked_card", false}}},
                         {"discard", {{"player_id", "ravi"}, {"card", "h5"}}}},
            .hand = HAND,
            .wild = "ca",
            .openCard = "h5"};
}

/// The same game after the player's pick and discard of "d4" and a turn of the other player's, which
/// picked "d4" and discarded "c2". The server keeps the player's hand in an order of its own.
GameOnServer laterGame() {
    constexpr auto HAND = "sk,dk,ca,sq&h2,h3,h4&c6,c7,c8&d9,s9,h9";
    GameOnServer game = dealtGame();
    for (auto& [messageClass, data] : game.messages) {
        if (messageClass == "hand") {
            const auto groups = rules::fromHandText(HAND);
            data = {{"hand", rules::flatten(groups)}, {"meld_groups", groups}};
        } else if (messageClass == "open_card") {
            data = {{"open_card", "c2"}};
        } else if (messageClass == "discard") {
            data = {{"player_id", "ravi"}, {"card", "c2"}};
        }
    }
    game.hand = HAND;
    game.openCard = "c2";
    return game;
}

/// The order in which one message class and the seats come, each on its own side of the configuration.
struct Order {
    std::string messageClass;
    bool isBeforeConfig;
    bool areSeatsBeforeConfig;

    std::string name() const {
        return fmt::format("{} {} and seats {} the configuration", messageClass,
                           isBeforeConfig ? "before" : "after", areSeatsBeforeConfig ? "before" : "after");
    }
};

/// The others come on the other side, those before the configuration in the reverse of the order in which
/// they make sense.
std::vector<std::pair<std::string, Json>> inOrder(const GameOnServer& game, const Order& order) {
    const auto isBefore = [&order](const std::string& messageClass) {
        if (messageClass == "seats")
            return order.areSeatsBeforeConfig;
        return messageClass == order.messageClass ? order.isBeforeConfig : !order.isBeforeConfig;
    };
    std::vector<std::pair<std::string, Json>> sent;
    for (const auto& message : std::views::reverse(game.messages))
        if (isBefore(message.first))
            sent.push_back(message);
    sent.emplace_back("table_config", ScriptedTable::configData("101", 2));
    for (const auto& message : game.messages)
        if (!isBefore(message.first))
            sent.push_back(message);
    return sent;
}

/// A table whose server says only what the test makes it say, and what its player sees of it.
class ServerTable : public ClientTest, public CardsOnScreen {
public:
    ServerTable() : CardsOnScreen(phone) {}

    SocketIoPeer& peer() { return table("77"); }

    void send(const std::vector<std::pair<std::string, Json>>& messages) {
        for (const auto& [messageClass, data] : messages)
            peer().send(messageClass, data);
    }

    /// The cards of the hand that show the wild joker's badge, from left to right.
    std::string wildOnScreen() {
        std::string text;
        for (auto* badge : phone.findAll("jokersmall"))
            for (const auto* card : phone.all<table::PlayerCardComp>())
                if (card->contains(*badge))
                    text += (text.empty() ? "" : ",") + card->cardValue().text();
        return text;
    }

    std::string jokerOnScreen() {
        for (const auto* joker : phone.all<table::JokerCard>())
            for (const auto* card : phone.all<table::CardComp>())
                if (joker->contains(*card))
                    return card->cardValue().text();
        return "";
    }

    /// The name at the seat whose countdown runs, and its seconds.
    std::string turnOnScreen() {
        std::string text;
        for (const auto* seat : phone.all<table::Avatar>())
            for (const auto* timer : phone.all<table::AvatarTimerComp>())
                if (seat->contains(*timer))
                    for (const auto* label : phone.all<platform::Label>())
                        if (seat->contains(*label) &&
                            (isPlayerName(label->text()) || timer->contains(*label)))
                            text += (text.empty() ? "" : " ") + label->text();
        return text;
    }

    /// The name at the seat that the dealer's marker lies beside.
    std::string dealerOnScreen() {
        std::string nearest;
        double shortest = std::numeric_limits<double>::infinity();
        for (const auto* marker : phone.all<table::DealerIcon>())
            for (const auto* seat : phone.all<table::Avatar>())
                for (const auto* label : phone.all<platform::Label>())
                    if (seat->contains(*label) && isPlayerName(label->text())) {
                        const auto gap = Phone::centerOf(*seat) - Phone::centerOf(*marker);
                        if (const double length = std::hypot(gap.x, gap.y); length < shortest) {
                            shortest = length;
                            nearest = label->text();
                        }
                    }
        return nearest;
    }

    static bool isPlayerName(const std::string& text) {
        return text == "asha" || text == "ravi" || text == "uma";
    }

    void expectTableOf(const GameOnServer& game) {
        EXPECT_EQ(handOnScreen(), game.hand);
        EXPECT_EQ(wildOnScreen(), game.wild);
        EXPECT_EQ(jokerOnScreen(), "sa");
        EXPECT_EQ(openPile(), game.openCard);
        EXPECT_EQ(turnOnScreen(), game.turn);
    }

    /// A pick from the closed pile and a discard of the picked card, each answered as the server does.
    void pickAndDiscard() {
        peer().clearReceived();
        ASSERT_NE(handOnScreen(), "");
        phone.tap(*phone.all<table::ClosedDeck>().at(0));
        clock.advance(10ms);
        ASSERT_EQ(peer().received("pick"), std::vector<Json>{json(R"({"pile": "closed"})")});
        peer().send("pick", {{"player_id", ALIAS}, {"pile", "closed"}, {"card", "d4"}});
        clock.advance(1s);
        phone.drag(grip("d4"), Phone::centerOf(*phone.all<table::OpenDeck>().at(0)));
        clock.advance(10ms);
        ASSERT_EQ(peer().received("discard"), std::vector<Json>{json(R"({"card": "d4"})")});
        peer().send("discard", {{"player_id", ALIAS}, {"card", "d4"}});
        clock.advance(1s);
    }
};

class MessageOrders : public ServerTable, public testing::WithParamInterface<Order> {};

std::vector<Order> everyOrder() {
    std::vector<Order> orders;
    for (const auto& message : dealtGame().messages)
        for (const bool isBefore : {true, false})
            for (const bool areSeatsBefore : {true, false})
                if (message.first != "seats" || isBefore == areSeatsBefore)
                    orders.push_back({message.first, isBefore, areSeatsBefore});
    return orders;
}

TEST_P(MessageOrders, TheTableIsTheServersAtAnOpenAndAtAReconnect) {
    const Order& order = GetParam();
    startInLobby();
    giveTable(lobbyRow("101", 2), "77");
    send(inOrder(dealtGame(), order));
    clock.advance(2s);
    expectTableOf(dealtGame());
    pickAndDiscard();
    EXPECT_EQ(handOnScreen(), dealtGame().hand);

    // The connection is lost in the middle of the deal, and the server describes it anew.
    const int connects = peer().connectCount();
    peer().on("connect", [this, &order](const Json&) { send(inOrder(laterGame(), order)); });
    peer().drop();
    for (int second = 0; second < 30 && peer().connectCount() == connects; ++second)
        clock.advance(1s);
    ASSERT_GT(peer().connectCount(), connects);
    clock.advance(2s);
    expectTableOf(laterGame());
    pickAndDiscard();
    EXPECT_EQ(handOnScreen(), laterGame().hand);
    if (HasFailure())
        phone.screenshot("message-orders");
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, MessageOrders, testing::ValuesIn(everyOrder()),
                         [](const testing::TestParamInfo<Order>& info) {
                             auto name = info.param.name();
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST_F(ServerTable, WhenSeatsMoveTheTurnAndTheDealerAreShownAnewFromWhatTheServerLastSaid) {
    startInLobby();
    giveTable(lobbyRow("101", 6), "77");
    const auto seats = [this](const std::string& list) { peer().send("seats", json(list)); };
    peer().send("table_config", ScriptedTable::configData("101", 6));
    seats(R"({"seats": [{"id": "ravi", "state": "playing"}, {"id": "uma", "state": "playing"}, null, null,
                        null, null]})");
    peer().send("state", {{"state", "play"}, {"remaining_time", 20}});
    peer().send("dealer", {{"seat_id", 0}, {"cut_player_id", "uma"}});
    peer().send("joker", json(R"({"open_joker": "sa", "jokers": ["sa"]})"));
    peer().send("open_card", {{"open_card", "h5"}});
    peer().send("turn", {{"player_id", "uma"}});
    clock.advance(2s);
    EXPECT_EQ(turnOnScreen(), "uma 3");
    EXPECT_EQ(dealerOnScreen(), "ravi");

    // The watcher sits for the next game, which turns the seats towards them.
    seats(R"({"seats": [{"id": "ravi", "state": "playing"}, {"id": "uma", "state": "playing"},
                        {"id": "asha", "state": "waiting"}, null, null, null]})");
    EXPECT_EQ(turnOnScreen(), "uma 3");
    EXPECT_EQ(dealerOnScreen(), "ravi");
    phone.screenshot("seats-moved");

    seats(R"({"seats": [null, {"id": "uma", "state": "playing"}, {"id": "asha", "state": "waiting"}, null,
                        null, null]})");
    EXPECT_EQ(dealerOnScreen(), "") << "the dealer has left";
    peer().send("state", {{"state", "score"}});
    peer().send("state", {{"state", "wait_for_players"}});
    seats(R"({"seats": [null, {"id": "uma", "state": "waiting"}, {"id": "asha", "state": "waiting"}, null,
                        null, null]})");
    EXPECT_EQ(turnOnScreen(), "");
}

} // namespace
} // namespace rummy::test
