/*
 * Drives the communication service from outside: skin files and network routes are set up, the
 * clock is moved by hand, and the checks read what was requested, logged and announced. Loading
 * the configuration comes first in nearly all of the tests, because the polls, logins and lobby
 * socket build on it. Replies to posts are collected through takeReplies, while events are heard
 * by listeners registered on the service. The lobby tests add a fixture that begins with an open
 * connection and can cut and restore it at a chosen time.
 */
#include "core/Text.h"
#include "model/events/AppServerEvent.h"
#include "services/LoginTerm.h"
#include "services/ServiceTest.h"

namespace rummy::test {
namespace {

using core::GameProps;
using core::Json;
using model::AppHandlerEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using CommunicationServiceTest = ServiceTest;

// Three loads walk the chain one file further each time: the first stops at the language file, the
// second at the tables, the third gets through. A listener count that stays at 0 for loaded until
// the end shows that a partly loaded configuration is not announced.
TEST_F(CommunicationServiceTest, TheChainStopsAtAFileThatCannotBeLoadedAndSaysWhy) {
    int loaded = 0;
    int failed = 0;
    count(service, AppHandlerEvent::CONFIGURATION_LOADED, loaded);
    count(service, AppHandlerEvent::CONFIGURATION_FAILED, failed);

    // A result of nullopt means the removal went well. If it did not, the load below would find
    // the file and the test would prove nothing, hence the fatal check.
    ASSERT_EQ(platform::removePath(GameProps::LANGUAGE_PATH), std::nullopt);
    loadConfig();
    EXPECT_TRUE(appModel.appConfig && !appModel.langConfig && appModel.tablesObj.is_null());
    EXPECT_TRUE(hasLogged("LangConfig.xml: No such file"));

    // With the language file back, the chain gets as far as the tables, whose single brace is not
    // complete JSON.
    writeSkinFile("lang/eng/LangConfig.xml", "<data/>");
    writeSkinFile("tables.json", "{");
    loadConfig();
    EXPECT_TRUE(hasLogged("tables.json: not JSON"));
    // Two failed loads give two failure events and no loaded event. The empty request list shows
    // that the players poll waits for the whole chain, not just for the application's own
    // settings.
    EXPECT_EQ(std::pair(loaded, failed), std::pair(0, 2));
    EXPECT_THAT(network.requests(), IsEmpty());

    // A load can be repeated after failures without a fresh service, and it takes the mended file
    // from disk.
    writeSkinFile("tables.json", "[1]");
    loadConfig();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(appModel.tablesObj, json("[1]"));
}

TEST_F(CommunicationServiceTest, UserDataIsAnnouncedWhetherOrNotItExists) {
    std::vector<std::string> names;
    // The listener is called in both cases. An absent file arrives as an Xml that tests false, so
    // data has to be tested before its UserName is read.
    owner.listen(service, AppHandlerEvent::LOCAL_USER_DATA_LOADED,
                 [&](const core::Xml& data) { names.push_back(data ? data.at("UserName").text() : "none"); });
    service.loadUserData();
    clock.advance();
    // The user data sits one directory above the skin files, so the path climbs out of the skin
    // directory.
    writeSkinFile("../userdata.xml", "<data><UserName>ann</UserName></data>");
    core::Global::APP_FOR = "ios";
    service.loadUserData();
    clock.advance();
    EXPECT_THAT(names, ElementsAre("none", "ann"));
}

TEST_F(CommunicationServiceTest, PollsThePlayersAtTheirIntervalOrOnceWithoutOne) {
    network.route("/players", Reply{"player_count=120&note="});
    loadConfig();
    // The form text becomes a JSON record: 120 turns into a number, the empty note stays an empty
    // string, and messageName is added at the end.
    EXPECT_THAT(takeReplies(),
                ElementsAre(json(R"({"player_count":120,"note":"","messageName":"Players"})")));
    clock.advance(60s);
    // cleanUp has to end the poll. The 60 s that follow would otherwise raise the total above 3,
    // which already includes the post made on loading.
    service.cleanUp();
    clock.advance(60s);
    EXPECT_EQ(network.requestsTo("/players").size(), 3U);

    const std::string config = platform::readFile(GameProps::ASSET_PATH + "AppConfig.xml").bytes;
    // Renaming the word throughout the file leaves the configuration without an interval. The load
    // then asks once, and a whole hour adds nothing more, so the total goes from 3 to 4.
    writeSkinFile("AppConfig.xml", core::replaceAll(config, "interval", "other"));
    loadConfig();
    clock.advance(1h);
    EXPECT_EQ(network.requestsTo("/players").size(), 4U);
}

// The body alone would pass as a count of 120. The status is what rules it out, so it has to be
// looked at before the form text is used.
TEST_F(CommunicationServiceTest, APlayersCountUnderAnErrorStatusIsNone) {
    network.route("/players", Reply{"player_count=120", 429});
    loadConfig();
    EXPECT_THAT(takeReplies(), IsEmpty());
}

TEST_F(CommunicationServiceTest, ThePlayersCountIsHeardWhenALoginOvertakesIt) {
    // A remembered session completes its login while the first count is still on its way.
    network.route("/players", Reply{.body = "player_count=120", .delay = 1s});
    // The count is requested here at 0 s and answered at 1 s, with the new login term beginning in
    // between. Answers to remote calls are dropped when the term changes, but this count belongs
    // to no login and must still arrive.
    loadConfig();
    services::LoginTerm::begin();
    clock.advance(1s);
    EXPECT_THAT(takeReplies(), ElementsAre(json(R"({"player_count":120,"messageName":"Players"})")));
}

TEST_F(CommunicationServiceTest, PostsEachFormByteForByte) {
    loadConfig();
    appModel.geoPostalCode = "560001";
    appModel.geoAddress = "MG Road, Bengaluru";
    // The ampersand in the password would split the form in two if it were sent raw; it has to
    // leave as %26.
    service.requestLogin("ann", "PASSWORD&");
    // The switch changes more than the host of the next login: the fields become login and passwd,
    // and the channel is left out. The registration after it still goes to the live address.
    GameProps::CONNECT_LIVE = false;
    service.requestLogin("bob", "PASSWORD");
    service.sendRegisterRequest({.username = "cy", .email = "c@d", .password = "PASSWORD"});

    // The place follows the form's own fields, with spaces as %20 and the comma as %2C. It ends in
    // an ampersand because nocache is appended directly after it.
    const std::string place = "&postalcode=560001&formattedaddress=MG%20Road%2C%20Bengaluru&";
    const std::pair<std::string, std::string> forms[] = {
        {"https://live/players", ""},
        {"https://live/login", "username=ann&password=PASSWORD%26&channel=mobile_apk" + place},
        {"https://local/login", "login=bob&passwd=PASSWORD" + place},
        {"https://live/register", "username=cy&password=PASSWORD&email=c%40d" + place},
    };
    for (const auto& [url, body] : forms) {
        const auto posts = network.requestsTo(url);
        ASSERT_EQ(posts.size(), 1U) << url;
        // The nocache value is a time in milliseconds that stands still because the clock is the
        // test's own. The players poll has no fields, so its body is nocache alone.
        EXPECT_EQ(posts[0].body, body + "nocache=1700000000000");
        EXPECT_THAT(posts[0].headers, testing::Contains(testing::Pair("pragma", "no-cache")));
    }
    // The alias follows the latest login name, and the registration of cy does not replace it. The
    // logged form goes from username straight to email, leaving out the password that is posted
    // between them.
    EXPECT_EQ(appModel.alias(), "bob");
    EXPECT_TRUE(hasLogged("Register Request :username=cy&email=c%40d&"));
}

TEST_F(CommunicationServiceTest, TheLoginIsPostedEveryEightSecondsUntilTheSiteAnswersIt) {
    int errors = 0;
    count(service, model::AppServerEvent::HANDLE_LOGIN_ERROR, errors);
    loadConfig();
    service.requestLogin("ann", "PASSWORD");
    // One millisecond short of the interval there is still a single post; the next millisecond
    // brings the second. Together the two steps pin the interval at exactly 8 s.
    clock.advance(7999ms);
    EXPECT_EQ(network.requestsTo("/login").size(), 1U);
    clock.advance(1ms);
    EXPECT_EQ(errors, 2) << "one for each post, and none for the failed players poll";

    // A proxy's page, a failing server and a page that is no login answer are not the site's word.
    for (const Reply& page : {Reply{"<html>", 502}, Reply{R"({"error":"internal"})", 500}, Reply{"<html>"}}) {
        network.route("/login", page);
        // Each page is in place before the next post is due, so the posts at 16, 24 and 32 s meet
        // one page each. That makes five posts and five errors, and the login is still being
        // tried.
        clock.advance(8s);
    }
    EXPECT_EQ(network.requestsTo("/login").size(), 5U);
    EXPECT_EQ(errors, 5);
    EXPECT_THAT(takeReplies(), IsEmpty());

    network.route("/login", Reply{R"({"session_id":"late"})"});
    // The sixth post gets a real answer and ends the repetition. Were it to go on, the minute
    // would bring seven posts and a total of 12.
    clock.advance(1min);
    EXPECT_EQ(network.requestsTo("/login").size(), 6U);
    EXPECT_THAT(takeReplies(), ElementsAre(json(R"({"session_id":"late","messageName":"Login"})")));
}

TEST_F(CommunicationServiceTest, OneLoginPostIsOnItsWayAtATimeAndOnlyTheLatestLoginIsHeard) {
    loadConfig();
    // Empties the replies gathered while loading, so that the exact lists below hold login records
    // only.
    takeReplies();
    // The answer takes 9 s, longer than the 8 s between posts. A second post must not go out while
    // the first is pending, and the answer then ends the repetition, which leaves one post for the
    // whole minute.
    network.route("/login", Reply{.body = R"({"session_id":"slow"})", .delay = 9s});
    service.requestLogin("ann", "PASSWORD");
    clock.advance(1min);
    EXPECT_EQ(network.requestsTo("/login").size(), 1U);
    EXPECT_THAT(takeReplies(), ElementsAre(json(R"({"session_id":"slow","messageName":"Login"})")));

    service.requestLogin("ann", "PASSWORD");
    clock.advance(1s);
    network.route("/login", Reply{.body = R"({"session_id":"typed again"})"});
    // The second user logs in 1 s after the first, whose answer is still 8 s away. The late answer
    // must be dropped, or it would put the first user's session in place of the second's.
    service.requestLogin("bob", "PASSWORD");
    clock.advance(1min);
    EXPECT_THAT(takeReplies(), ElementsAre(json(R"({"session_id":"typed again","messageName":"Login"})")));
}

TEST_F(CommunicationServiceTest, StandsAloneWithALocalLoginAndBuiltInSummaries) {
    loadConfig();
    // Stops what loading has started and forgets its requests, so that any request to the live
    // site counted at the end would come from standalone work.
    service.cleanUp();
    network.clearRequests();
    GameProps::IS_STANDALONE = true;
    service.requestLogin("ann", "PASSWORD");
    const auto replies = takeReplies();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_TRUE(replies[0].at("messageName") == "Login" && core::hasValue(replies[0], "session_id"));

    std::map<std::string, std::vector<Json>> heard;
    owner.listen(service, AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE, [&](const Json& message) {
        // Messages name their class and carry the content under that same name inside data.
        // Grouping by class keeps the order within each group, so full summaries can be compared
        // one after another.
        const std::string messageClass = message.at("class");
        heard[messageClass].push_back(message.at("data").at(messageClass));
    });
    service.createLobbySocket();
    service.sendJoinRequest("1");
    // Nothing is heard in the first 999 ms, not even in answer to the join request.
    clock.advance(999ms);
    EXPECT_THAT(heard, IsEmpty());
    clock.advance(4h);

    const std::vector<Json>& summaries = heard["full_summary"];
    // After four hours the counts are exact, with one more full summary than deltas. Reading heard
    // by index adds an empty list for a class that never came, so the size is checked before the
    // first summaries are used.
    ASSERT_EQ(summaries.size(), 101U);
    EXPECT_EQ(heard["delta_summary"].size(), 100U);
    EXPECT_EQ(summaries[0].size(), 22U);
    EXPECT_EQ(summaries[0].at("-6369764963157798492").at("config").at("amount_per_point"),
              json(R"({"Cash_INR":20})"));
    // Json::diff gives a patch with one entry per change, so 6 means that the first two summaries
    // differ in six places.
    EXPECT_EQ(Json::diff(summaries[0], summaries[1]).size(), 6U);
    EXPECT_THAT(network.requestsTo("https://live"), IsEmpty());
}

// Begins with the configuration loaded and the lobby connected; the clock step in the constructor
// lets the connection come about. Tests then compare what the lobby peer has received, clearing it
// first where only later messages matter.
class LobbyConnectionTest : public ServiceTest {
public:
    LobbyConnectionTest() {
        loadConfig();
        EXPECT_FALSE(service.createLobbySocket());
        clock.advance();
    }

    /// Loses the connection, and has it back exactly that much later.
    void outage(platform::Seconds gap) {
        // The lobby stays down for as long as this request fails, which is what lets the test
        // choose the length of the outage. The gap must be at least 2 s, since 2 s are taken off
        // it here.
        network.route("/logs/latency-test.png", Reply::fail());
        lobby.drop();
        clock.advance(gap - 2s);
        network.route("/logs/latency-test.png", Reply{.delay = 1s});
        // Cleared while still disconnected, so that what is received afterwards belongs to the new
        // connection alone.
        lobby.clearReceived();
        clock.advance(2s);
        ASSERT_TRUE(lobby.isConnected());
    }

    static auto refresh(bool isReconnect) {
        // The order matters as well as the content: client_ready goes first and the session
        // follows.
        return ElementsAre(
            Json{{"class", "client_ready"}, {"data", {{"is_reconnect", isReconnect}, {"is_compact", true}}}},
            json(R"({"class":"session_id","data":{"session_id":"SESSION"}})"));
    }

    // Refers to the peer owned by the base fixture's server, which exists before this member is
    // bound.
    SocketIoPeer& lobby = server.lobby();
};

TEST_F(LobbyConnectionTest, SendsEachRequestByteForByte) {
    EXPECT_THAT(lobby.received(), refresh(true)) << "the first connection too is told whose it is";
    lobby.clearReceived();
    // A table is named either by a configuration object or by its key as a string. Whole numbers
    // lose their fraction, so 80.0 is sent as 80 while 0.05 stays as it is.
    service.sendJoinRequest({{"type", "101"}, {"initial_wager_amount", {{"Chips", 80.0}}}});
    service.sendJoinRequest("-8524239160141786329");
    service.sendWatchRequest({{"amount_per_point", {{"Cash_INR", 0.05}}}});
    // Only the key and the source table are given; the bet amount of 0 and the same_value_table
    // flag are filled in by the service.
    service.sendSearchAndJoinRequest({"3216336337881145873", "7"});
    service.getPlayerTables();
    service.getPlayerState({"61", "5"});
    // These three calls, with the session marked invalid between the first and second, must give
    // just one client_ready and one session_id between them.
    service.updateSessionAfterLobbyData();
    appModel.isValidSession = false;
    service.updateSessionAfterLobbyData();
    service.updateSession();

    EXPECT_THAT(
        lobby.packets(),
        ElementsAre(
            R"(4:::{"class":"join","data":{"table_config":{"type":"101","initial_wager_amount":{"Chips":80}}}})",
            R"(4:::{"class":"join","data":{"table_config":"-8524239160141786329"}})",
            R"(4:::{"class":"watch","data":{"table_config":{"amount_per_point":{"Cash_INR":0.05}}}})",
            R"(4:::{"class":"search_and_join","data":{"_key":"3216336337881145873",)"
            R"("source_table_details":{"bet_amount":0,"source_table_id":"7","same_value_table":true}}})",
            R"(4:::{"class":"active_tables","data":{}})",
            R"(4:::{"class":"tournament_player_state","data":{"tournament_id":"61","round_id":"5"}})",
            R"(4:::{"class":"client_ready","data":{"is_reconnect":true,"is_compact":true}})",
            R"(4:::{"class":"session_id","data":{"session_id":"SESSION"}})"));
}

TEST_F(LobbyConnectionTest, PassesOnOnlyLobbyMessagesAndErrors) {
    // Both listeners write to one list, so the order between messages and errors is checked too.
    // Of the five classes sent, error, late_join and turn are dropped, while the text of a socket
    // error is passed on whole, including its +9.
    std::vector<std::string> heard;
    owner.listen(service, AppHandlerEvent::HANDLE_LOBBY_SOCKETSERVER_MESSAGE,
                 [&](const Json& message) { heard.push_back(message.at("class")); });
    owner.listen(service, AppHandlerEvent::HANDLE_LOBBY_SOCKET_ERROR,
                 [&](const std::string& error) { heard.push_back(error); });
    for (const char* messageClass : {"favorites", "error", "late_join", "turn", "tournaments_delta"})
        lobby.send(messageClass);
    lobby.sendError("Table is full+9");
    EXPECT_THAT(heard, ElementsAre("favorites", "tournaments_delta", "Table is full+9"));
}

TEST_F(LobbyConnectionTest, EveryConnectionIsToldTheSessionOnceAndAtOnce) {
    outage(90s);
    EXPECT_THAT(lobby.received(), refresh(true));

    // With a game running, 60 s still counts as a reconnection and 62 s does not, so the limit
    // lies between the two. The 90 s outage before it shows that length alone is not enough.
    core::Global::isGameRunning = true;
    outage(60s);
    EXPECT_THAT(lobby.received(), refresh(true));

    outage(62s);
    // A further minute on the same connection must not bring a second pair of messages.
    clock.advance(1min);
    EXPECT_THAT(lobby.received(), refresh(false)) << "only a long outage during a game is no reconnection";
}

} // namespace
} // namespace rummy::test
