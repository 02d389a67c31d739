/*
 * Takes the running client through its alerts and checks when each may appear and how it looks.
 * The first test follows one play-chip player from lobby to table and back, moving the clock past
 * session checks to see whether the premium offer returns. The parameterised test derived from it
 * tours the alerts in nine combinations of skin and screen. Alerts are raised by button presses,
 * by messages sent from the local server or by a call made to fail, and most are closed before the
 * next one is raised.
 */
#include "platform/controls/TextInput.h"
#include "platform/display/Label.h"
#include "tournament/TournamentTest.h"

namespace rummy::test {
namespace {

using devserver::Channel;

constexpr const char* OFFER = "Wish to try our cash games? Download our premium app now";
const ClientSetup PLAY_CHIPS{.appType = "chip"};

class RouterAlerts : public TournamentTest {
public:
    bool isOffered() { return phone.shows(OFFER); }
    /// The server answers a session check every 20 s.
    void waitForSessionChecks() { clock.advance(41s); }
};

TEST_F(RouterAlerts, ThePremiumOfferNeverCoversATableNorReplacesAnotherAlert) {
    enterLobby(PLAY_CHIPS);
    ASSERT_TRUE(isOffered());
    EXPECT_TRUE(phone.shows("Cash Games"));
    press("Later");
    startGame();

    // The next run of the app finds the table running, and the player to move.
    enterLobby(PLAY_CHIPS);
    waitUntil([this] { return isAtTable(); });
    EXPECT_FALSE(isOffered());
    waitForTurn();
    playTurn();
    // Read from the server's side, so it proves that the touches reached the table and no alert
    // took them.
    EXPECT_FALSE(local.isPlayersTurn()) << "the turn was played by touches";
    // At one answer every 20 s, these 41 s hold at least two, so an offer that a session check
    // could bring back would be showing.
    waitForSessionChecks();
    EXPECT_FALSE(isOffered());

    leaveTable();
    waitUntil([this] { return !isAtTable(); });
    // "Later" has only put the offer off. One 20 s interval and a second to spare must bring it
    // back.
    waitUntil([this] { return isOffered(); }, 21s);

    // The offer is on screen at this moment: the error takes its place, and the session checks
    // that follow must not put the offer back over it.
    local.sendError(Channel::Lobby, "Not enough balance", "low_balance");
    clock.advance(10ms);
    waitForSessionChecks();
    EXPECT_TRUE(phone.shows("Not enough balance"));
    EXPECT_FALSE(isOffered());
    press("Ok");
    waitUntil([this] { return isOffered(); }, 21s);
    // Unlike "Later", this answer is final: two more session checks bring no offer.
    press("Download");
    waitForSessionChecks();
    EXPECT_FALSE(isOffered());
}

class RouterAlertsLook : public RouterAlerts, public testing::WithParamInterface<ClientSetup> {
public:
    /// Under its title, whole, and saved for a look.
    void expectAlert(const std::string& title, const std::string& name) {
        EXPECT_TRUE(phone.shows(title)) << name;
        EXPECT_THAT(phone.truncatedTexts(), testing::IsEmpty()) << name;
        const ClientSetup& setup = GetParam();
        // Skin and size are part of the name, so the nine runs keep separate pictures, such as
        // alert-logout-fenwa-640x960.
        phone.screenshot(
            fmt::format("alert-{}-{}-{}x{}", name, setup.skin, setup.screen.width, setup.screen.height));
    }
};

TEST_P(RouterAlertsLook, EachAlertShowsItsOwnTitle) {
    ClientSetup setup = GetParam();
    setup.appType = "chip";
    enterLobby(setup);
    expectAlert("Cash Games", "premium-offer");
    press("Later");

    enterLobby(GetParam());
    openPanel();
    press("Register");
    expectAlert("Tourney Information", "registered");
    press("Ok");
    press("Unregister");
    expectAlert("Tournament Information", "unregister");
    press("No");
    press("Close");

    press("menu");
    press("Logout");
    expectAlert("Game Information", "logout");
    press("No");

    // At a tournament's table.
    registerFor(devserver::PAID_TOURNAMENT);
    round(devserver::PAID_TOURNAMENT).skipAhead();
    round(devserver::PAID_TOURNAMENT).skipAhead();
    // Takes the data by value and adds the tournament and round that both kinds of message share,
    // then gives the client 10 ms to react.
    const auto tell = [this](std::string_view messageClass, core::Json data) {
        data["tournament_id"] = devserver::PAID_TOURNAMENT;
        data["round_id"] = 1;
        local.send(Channel::Lobby, messageClass, data);
        clock.advance(10ms);
    };
    // The table id is the text "null", not a JSON null: the player is allocated to a server but
    // has no table yet.
    tell("tournament_allocation", {{"server_id", devserver::Tables::SERVER_ID}, {"table_id", "null"}});
    tell("tournament_state", {{"state", "level"}, {"remaining_time", 61}});
    expectAlert("Tourney Information", "tourney-wait");
    // No button is pressed first, so this alert has to replace the waiting one.
    tell("tournament_state", {{"state", "finish"}, {"remaining_time", 5}});
    expectAlert("Tourney Alert", "tourney-finish");
    press("Ok");

    network.routeCall("tournament.register", Reply::fail());
    openPanel(devserver::NEWCOMERS_TOURNAMENT);
    press("Register");
    expectAlert("Tourney Information", "unheard");
    press("Ok");
    press("Close");

    startGame();
    press("menu");
    press("Report a Problem");
    phone.tap(*phone.all<platform::TextInput>().at(0));
    phone.type("The cards froze");
    press("Yes");
    expectAlert("Information", "report-answer");
    // Wrapped if need be, rather than shrunk to the very edges of the panel's 580 points.
    const auto& thanks = dynamic_cast<platform::Label&>(
        phone.find("Thank you for contacting us, we will get back to you shortly"));
    // 24 points stay free on either side, which leaves the text at most 532.
    EXPECT_LE(thanks.textSize().width, 580 - 2 * 24);
    press("Ok");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, RouterAlertsLook, testing::ValuesIn([] {
        std::vector<ClientSetup> setups;
        for (const char* skin : {"fenwa", "orbel", "kesto"})
            for (const platform::Size screen : {platform::Size{640, 960}, {1080, 2340}, {646, 1400}})
                setups.push_back({.skin = skin, .screen = screen});
        return setups;
    }()));

} // namespace
} // namespace rummy::test
