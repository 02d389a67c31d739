/*
 * Runs text commands against the local server and checks the settings or connections they change.
 * A command answers with an empty string when carried out and with a complaint otherwise, so the
 * tests compare that text first and the server's state second. The last test needs a logged-in
 * client at a table, because it acts on open connections.
 */
#include "devserver/Control.h"
#include "devserver/ServerTest.h"

namespace rummy::test {
namespace {

using devserver::obey;
using devserver::WebTrouble;

class Console : public ServerTest {};

TEST_F(Console, SetsTheHousesBadMomentsAndTakesThemBack) {
    EXPECT_EQ(obey(server, "trouble tournament.leave bad-gateway"), "");
    EXPECT_EQ(server.house.webTrouble.at("tournament.leave").answer, WebTrouble::Answer::BadGateway);
    // After the answer come an optional status and an optional delay in seconds. The place may be
    // a path, as here, or a request name.
    EXPECT_EQ(obey(server, "trouble /account/login gateway-json 429 2.5"), "");
    const WebTrouble& limited = server.house.webTrouble.at("/account/login");
    EXPECT_EQ(limited.answer, WebTrouble::Answer::GatewayJson);
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.delay, platform::Seconds(2.5));
    EXPECT_EQ(obey(server, "trouble /mobileappsv2/fenwa/update.xml endless"), "");
    EXPECT_EQ(server.house.webTrouble.at("/mobileappsv2/fenwa/update.xml").answer,
              WebTrouble::Answer::Endless);
    // Going back to the server's own answer removes the entry instead of storing a neutral one.
    EXPECT_EQ(obey(server, "trouble tournament.leave own"), "");
    EXPECT_FALSE(server.house.webTrouble.contains("tournament.leave"));

    EXPECT_EQ(obey(server, "hang table"), "");
    EXPECT_TRUE(server.house.hangingSockets.contains(Channel::Table));
    EXPECT_EQ(obey(server, "answer table"), "");
    EXPECT_TRUE(server.house.hangingSockets.empty());
    EXPECT_EQ(obey(server, "refuse on"), "");
    EXPECT_TRUE(server.isRefusing);
    EXPECT_EQ(obey(server, "computers timid"), "");
    EXPECT_EQ(server.house.computerStyle, ComputerStyle::Timid);
    // A blank line does nothing and counts as success.
    EXPECT_EQ(obey(server, "   "), "");
}

TEST_F(Console, RefusesWhatItCannotCarryOutAndChangesNothing) {
    // Several lines start out valid and fail at a later word, such as a status of 42 or a delay of
    // -1. Such a line must be judged as a whole before anything is stored, or the checks after the
    // loop would find half of it applied.
    for (const std::string_view line :
         {"trouble", "trouble tournament.leave maybe", "trouble tournament.leave gateway-json 42",
          "trouble tournament.leave gateway-json 503 -1", "trouble tournament.leave silence 200 soon",
          "send web state {}", "send table", "send table state {broken", "drop everything", "hang",
          "refuse maybe", "computers clever", "deal aces"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(obey(server, line), "");
    }
    EXPECT_TRUE(server.house.webTrouble.empty());
    EXPECT_TRUE(server.house.hangingSockets.empty());
    EXPECT_FALSE(server.isRefusing);
    EXPECT_EQ(server.house.computerStyle, ComputerStyle::Sound);
}

TEST_F(Console, SendsToAndDropsTheOpenConnectionsOfOneKind) {
    enterLobby();
    sitAt(server.game("101", 6));
    ASSERT_EQ(server.connections(Channel::Table).size(), 1U);

    EXPECT_EQ(obey(server, R"(send table state {"state": "play", "remaining_time": 0})"), "");
    // The null check comes first because value() throws on null. The fallback of -1 keeps a state
    // without a remaining time from passing as 0.
    runUntil([&] { return !last("state").is_null() && last("state").value("remaining_time", -1.0) == 0; });

    EXPECT_EQ(obey(server, "drop table"), "");
    EXPECT_TRUE(server.connections(Channel::Table).empty());
    EXPECT_EQ(server.connections(Channel::Lobby).size(), 1U);
}

} // namespace
} // namespace rummy::test
