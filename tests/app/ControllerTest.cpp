/*
 * Drives the app through a simulated phone, network, lobby and clock, and checks what the player
 * sees, what the lobby receives and which events are raised. A typical test sends an event to the
 * router or a message from the lobby, advances the clock so that delayed work runs, and then
 * looks. `watch` has to come before the action it observes, since it notes only what is dispatched
 * afterwards.
 */
#include "core/ShellEvent.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameControlEvent.h"
#include "support/ClientTest.h"

#include "app/RummyApp.h"
#include "model/events/GameUIEvent.h"
#include "table/controller/QVRummyGameScreen.h"

namespace rummy::test {
namespace {

using namespace model;
using core::Global;
using core::Json;
using core::ShellEvent;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Optional;

constexpr const char* WAITING_FOR_TABLE = "Please wait.. getting table information";

class ControllerTest : public ClientTest {
public:
    /// Notes the name of each of these events in `heard`.
    template <class... Events>
    void watch(platform::EventDispatcher& source, const Events&... events) {
        (owner.listen(source, events, [this, name = events.name] { heard.push_back(name); }), ...);
    }

    // Holds views and no copies, so the event names must outlive it. Names pile up in order until
    // it is cleared.
    std::vector<std::string_view> heard;
};

TEST_F(ControllerTest, TheUpdateScreenGoesWhetherOrNotTheGameFilesLoad) {
    // The first skin loads and the second does not. Closing the phone and resetting the game state
    // keeps the second start from inheriting anything from the first.
    for (const auto& [skin, loads] : {std::pair{"kesto", true}, {"missing", false}}) {
        heard.clear();
        phone.close();
        resetGameState();
        platform::Stage& stage = phone.open({640, 960});
        watch(stage, ShellEvent::REMOVE_UPDATER_MOVIE, ShellEvent::GAME_FILES_FAILED);
        stage.add<app::RummyApp>("1_1", skin, "ios");
        clock.advance(1s);
        const std::vector<std::string_view> told{"RemoveUpdaterMovie", "gameFilesFailed"};
        // With "kesto" the last name is cut off and just `RemoveUpdaterMovie` is expected; with
        // "missing" both are, in this order.
        EXPECT_THAT(heard, ElementsAreArray(told.begin(), told.end() - (loads ? 1 : 0))) << skin;
        EXPECT_EQ(phone.showsTextWith("could not be loaded"), !loads) << skin;
    }
    phone.screenshot("startup-failure");
}

TEST_F(ControllerTest, TheLauncherIsAskedForUpdatesOnceARun) {
    start();
    watch(phone.stage(), ShellEvent::CHECK_FOR_UPDATE_XML);
    router().dispatch(AppUIEvent::CHECK_UPDATELISTXML);
    router().dispatch(AppUIEvent::CHECK_UPDATELISTXML);
    EXPECT_THAT(heard, ElementsAre("checkForUpdateXML"));
}

TEST_F(ControllerTest, TheAskToRelaunchWaitsUntilThePlayerIsAtNoTable) {
    startInLobby();
    giveTable(lobbyRow("101", 6), "7");
    // A table is open at this point, so the alert has to be remembered, not dropped, until the
    // table closes below.
    phone.stage().dispatch(ShellEvent::SHOW_EXIT_APP_ALERT);
    clock.advance(1s);
    EXPECT_FALSE(phone.showsTextWith("relaunch"));

    phone.all<table::QVRummyGameScreen>().at(0)->dispatch(GameUIEvent::CLOSE_GAME_TABLE_CONFIRMED);
    clock.advance(1s);
    EXPECT_TRUE(phone.showsTextWith("Updates Available, Please relaunch the application"));
}

TEST_F(ControllerTest, TheCanvasCoversTheScreenUprightAndTurned) {
    start({.screen = {1080, 2340}});
    const auto turn = [&](bool toLandscape) {
        router().dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, toLandscape);
    };
    // Maps the canvas's bottom right corner to the screen. Upright it lands at the screen's bottom
    // right, and after a quarter turn clockwise at the bottom left, so one point tells both scale
    // and direction.
    const auto expectFarCornerAt = [&](double x, double y) {
        const platform::Point corner =
            controller().localToGlobal({Global::fullWidth(), Global::fullHeight()});
        EXPECT_NEAR(corner.x, x, 0.01);
        EXPECT_NEAR(corner.y, y, 0.01);
    };
    turn(false);
    expectFarCornerAt(1080, 2340);

    turn(true);
    // Asking for the same way twice must leave the canvas as it is, neither turned further nor
    // back.
    turn(true);
    EXPECT_TRUE(core::GameProps::isLandscape());
    EXPECT_EQ(Global::APP_WIDTH, 960);
    expectFarCornerAt(0, 2340);

    turn(false);
    EXPECT_FALSE(core::GameProps::isLandscape());
    expectFarCornerAt(1080, 2340);
}

TEST_F(ControllerTest, ReachabilityFollowsANetworkChangeAndReturnsWithoutOne) {
    start();
    network.isOnline = false;
    network.dispatch(platform::Network::NETWORK_CHANGE);
    clock.advance(10s);
    EXPECT_FALSE(appModel.isConnected);

    // No change is dispatched this time, so the app can learn of the return only by looking again
    // by itself within two seconds.
    network.isOnline = true;
    clock.advance(2s);
    EXPECT_TRUE(appModel.isConnected);
}

TEST_F(ControllerTest, AJoinWaitsBehindTheOverlayUntilTheLobbyRefusesIt) {
    startInLobby();
    const Json config{{"type", "101"}, {"maximum_number_of_players", 6}};
    router().dispatch(AppUIEvent::SEND_JOIN_REQUEST, config);
    clock.advance();
    EXPECT_THAT(lobby().received("join"), ElementsAre(Json{{"table_config", config}}));
    EXPECT_TRUE(phone.shows(WAITING_FOR_TABLE));

    watch(controller(), GameControlEvent::HANDLE_LOBBY_SOCKET_ERROR);
    // The text is split at the plus signs: the first two parts are kept in order, and "more" is
    // left out.
    lobby().sendError("Not enough balance+low_balance+more");
    EXPECT_FALSE(phone.shows(WAITING_FOR_TABLE));
    EXPECT_THAT(session.socketErrorVO, testing::FieldsAre("Not enough balance", "low_balance"));
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(ControllerTest, ALostLobbyIsWaitedForAndGivenTheSessionAgain) {
    startInLobby();
    network.isOnline = false;
    lobby().drop();
    // Forgets the messages of the first connection, so that the check at the end sees just those
    // sent after the lobby is back.
    lobby().clearReceived();
    clock.advance(2s);
    EXPECT_TRUE(phone.shows("Please wait..."));

    network.isOnline = true;
    clock.advance(5s);
    EXPECT_FALSE(phone.shows("Please wait..."));
    EXPECT_THAT(lobby().receivedClasses(), ElementsAre("client_ready", "session_id"));
}

TEST_F(ControllerTest, EachLobbyMessageBecomesItsControlEvent) {
    startInLobby();
    using Control = AppControlEvent;
    watch(controller(), Control::HANDLE_FULL_LOBBYDATA, Control::HANDLE_DELTA_LOBBYDATA,
          Control::HANDLE_ACTIVE_TABLES, Control::HANDLE_TRNY_UPDATE, Control::HANDLE_TRNY_DELTADATA,
          Control::HANDLE_TOURNEY_STATE, Control::HANDLE_LEVEL_CHANGE, Control::HANDLE_TOURNEY_PLAYERSTATE,
          Control::HANDLE_TOURNEY_RANKS, Control::CREATE_NEW_TOURNEYGAME_SCREEN,
          Control::HANDLE_DROP_AND_GO_RESPONSE);
    const std::pair<const char*, std::string_view> cases[] = {
        {"short_summary", Control::HANDLE_DELTA_LOBBYDATA.name},
        {"active_tables", Control::HANDLE_ACTIVE_TABLES.name},
        {"tournaments_full", Control::HANDLE_TRNY_UPDATE.name},
        {"tournament_player_state", Control::HANDLE_TOURNEY_PLAYERSTATE.name},
        {"tournament_allocation", Control::CREATE_NEW_TOURNEYGAME_SCREEN.name},
        {"full_summary", ""},
        {"favorites", ""},
        {"tournament_finish", ""},
    };
    for (const auto& [messageClass, event] : cases) {
        heard.clear();
        lobby().send(messageClass, {{"tournament_id", 12}, {"round_id", 3}});
        // The names are joined and compared whole. An empty string means that the message raises
        // none of the watched events, and an extra event would fail the match too.
        EXPECT_EQ(fmt::to_string(fmt::join(heard, " ")), event) << messageClass;
    }
}

TEST_F(ControllerTest, AFavouriteChangesOnlyWhenItsOwnCallSucceeds) {
    startInLobby();
    const Row first = lobbyRow("101", 6);
    const Row second = lobbyRow("strikes", 2);
    const auto toggle = [&](const Row& row) {
        router().dispatch(AppUIEvent::SEND_ADD_FAVORITES, core::textAt(*row, "hashmap"));
    };
    // Until the server's list arrives, a toggle makes no call, and the list stays unset, which is
    // not the same as empty.
    toggle(first);
    clock.advance();
    EXPECT_THAT(network.callsOf("lobby.set_favorite"), IsEmpty()) << "the server's list has not come";
    EXPECT_EQ(appModel.favoriteTables, std::nullopt);

    lobby().send("favorites", {{"favorites", Json::array()}});
    toggle(first);
    toggle(second);
    clock.advance();
    EXPECT_THAT(appModel.favoriteTables, Optional(ElementsAre(first, second)));

    toggle(first);
    clock.advance();
    EXPECT_THAT(appModel.favoriteTables, Optional(ElementsAre(second)));

    // Had they succeeded, the first toggle would add a row and the second remove one. Refused,
    // they must leave the second row alone in the list.
    network.refuseCall("lobby.set_favorite", {{"message", "busy"}});
    toggle(first);
    toggle(second);
    clock.advance();
    EXPECT_THAT(appModel.favoriteTables, Optional(ElementsAre(second)));
}

TEST_F(ControllerTest, ATournamentAnswerSaysWhichCallItEndsAndHow) {
    using Action = TourneyRegistration::Action;
    startInLobby();
    std::vector<std::string> answers;
    // The returned listener runs after `note` has ended, so it takes `call` by value, while
    // `answers` lives in the test body.
    const auto note = [&](const char* call) {
        return [&answers, call](const Json& reply) {
            answers.push_back(call + core::textAt(reply, "isSuccess"));
        };
    };
    owner.listen(controller(), AppControlEvent::HANDLE_TOURNAMENT_REGISTER_RESPONSE, note("in "));
    owner.listen(controller(), AppControlEvent::HANDLE_TOURNAMENT_UNREGISTER_RESPONSE, note("out "));
    const auto askBothWays = [&] {
        for (const Action action : {Action::Register, Action::Unregister})
            router().dispatch(AppUIEvent::TOURNAMENT_REGISTER_CLICKED, {"12", "3", "8", action, "JT12-3"});
        clock.advance();
    };
    // No answer is set for this first round, and both calls end as failures. Once answers are set,
    // both succeed; the word before each result tells which call it belongs to.
    askBothWays();
    network.answerCall("tournament.register", {{"status", true}});
    network.answerCall("tournament.unregister", {{"status", true}});
    askBothWays();
    EXPECT_THAT(answers, ElementsAre("in false", "out false", "in true", "out true"));
}

} // namespace
} // namespace rummy::test
