/*
 * Plays tournament registration and withdrawal through the touches of a simulated phone against a
 * local server. The outcome is compared in up to three places: the texts on screen, the wallet and
 * calls on the server's side, and the registered flag in the client's own model. Refusals and lost
 * answers are scripted on the network or caused by changing the player's account. Time moves only
 * with the simulated clock, so overlapping calls meet in a known order.
 */
#include "tournament/TournamentTest.h"

#include "screens/views/BrowserComp.h"

namespace rummy::test {
namespace {

using namespace devserver;

class Registration : public TournamentTest {
public:
    Registration() { enterLobby(); }

    // Reads the client's copy of round 1, not the server's, and needs that row to be in the list
    // already because the result is dereferenced.
    bool isMarked(int id) { return core::flagAt(*appModel.getTourneyObject(id, 1), "registered"); }
};

TEST_F(Registration, TheFeeIsPaidOnRegisteringAndComesBackAfterAConfirmedWithdrawal) {
    openPanel(PAID_TOURNAMENT);
    press("Register");
    EXPECT_TRUE(phone.shows("Congratulations for registering to JT102-1(ID). You have 1000 T. Chips"));
    // The wallet starts at 5000 and the fee is 50, which leaves 4950; the confirmed withdrawal
    // further down brings it back to 5000.
    EXPECT_EQ(local.balance(CASH), 4950);
    press("Ok");
    EXPECT_FALSE(phone.shows("Register"));
    EXPECT_EQ(textsAfter("Registered Players ", 1).at(0), "12/18");

    press("Unregister");
    EXPECT_TRUE(phone.shows("Are you sure you want to un-register from S102_1(ID) ?"));
    // Declining must send nothing at all, and the panel must still accept a second try.
    press("No");
    EXPECT_TRUE(local.received("tournament.unregister").empty());

    press("Unregister");
    press("Yes");
    EXPECT_TRUE(phone.shows("You have successfully unregistered from JT102-1(ID)."));
    EXPECT_EQ(local.balance(CASH), 5000);
    press("Ok");
    EXPECT_TRUE(phone.shows("Register"));
    EXPECT_FALSE(phone.shows("Unregister"));
    EXPECT_FALSE(isMarked(PAID_TOURNAMENT));
}

TEST_F(Registration, EachRefusalSaysWhyAndOffersThePageThatHelps) {
    struct Case {
        int tournament;
        platform::Callback cause;
        std::string text;
        std::string page;
    };
    // The causes pile up: the small wallet and the deposit stay for the later cases. Only the
    // profile is restored after each case, since the cases behind it use the same tournament and
    // expect other answers.
    const Case cases[] = {
        {PAID_TOURNAMENT, [&] { demo().wallet[CASH] = 49 * WHOLE; },
         "Oops, your account does not have enough balance. Shall I take you to cashier?", "cashier"},
        {NEWCOMERS_TOURNAMENT, [&] { demo().hasDeposited = true; },
         "Sorry! This tournament is only for free players. Please join premium player tourneys.", "cashier"},
        {FREE_TOURNAMENT, [&] { demo().isProfileComplete = false; },
         "Please verify your Email and Mobile to Join this tourney!", "profile"},
        {FREE_TOURNAMENT,
         [&] { network.refuseCall("tournament.register", json(R"({"message":"Too late"})")); }, "Too late",
         "cashier"},
        {FREE_TOURNAMENT,
         [&] {
             // With an empty message the client falls back on the string_code in the data, here
             // "banned".
             network.refuseCall("tournament.register",
                                json(R"({"message":"","data":{"string_code":"banned"}})"));
         },
         "banned", "cashier"},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.text);
        refusal.cause();
        openPanel(refusal.tournament);
        press("Register");
        EXPECT_TRUE(phone.shows(refusal.text));
        EXPECT_FALSE(isMarked(refusal.tournament));

        // Several cases lead to the cashier, so a log line left from an earlier case would satisfy
        // the check below.
        logLines.clear();
        press("Yes");
        EXPECT_TRUE(hasLogged("openURL :: ViewMediator ==https://localhost/pages/" + refusal.page));
        demo().isProfileComplete = true;
        // The first Close belongs to the browser and the second to the panel. The assertion
        // between them stops the test if the browser is still there, as the next touch would then
        // hit the wrong window.
        press("Close");
        ASSERT_TRUE(phone.all<screens::BrowserComp>().empty());
        press("Close");
    }
}

TEST_F(Registration, WithoutAReasonToGiveTheAnswerOffersNoPage) {
    // One call gets no answer and the other a refusal with an empty message and no code; both end
    // in a plain Ok.
    const std::pair<platform::Callback, std::string> cases[] = {
        {[&] { network.routeCall("tournament.register", Reply::fail()); },
         "Problem while connecting to server.. Please check your internet connection!"},
        {[&] { network.refuseCall("tournament.register", json(R"({"message":""})")); },
         "The request was refused. Please try again."},
    };
    for (const auto& [cause, text] : cases) {
        SCOPED_TRACE(text);
        cause();
        openPanel();
        press("Register");
        EXPECT_TRUE(phone.shows(text));
        EXPECT_TRUE(phone.shows("Tourney Information"));
        EXPECT_FALSE(phone.shows("Yes"));
        press("Ok");
        EXPECT_FALSE(phone.shows(text));
        EXPECT_TRUE(phone.all<screens::BrowserComp>().empty());
        EXPECT_TRUE(phone.shows("Register"));
        EXPECT_FALSE(isMarked(FREE_TOURNAMENT));
        press("Close");
    }
}

TEST_F(Registration, AFailedWithdrawalKeepsThePlayerRegistered) {
    registerFor();
    press("Unregister");
    // The round moves on while the question is open, so the server refuses a withdrawal that was
    // still allowed when the player asked for it.
    round().skipAhead();
    press("Yes");
    EXPECT_TRUE(phone.shows("Registration for this tournament has closed"));
    EXPECT_TRUE(isMarked(FREE_TOURNAMENT));
    press("No");
    press("Close");

    registerFor(PAID_TOURNAMENT);
    network.routeCall("tournament.unregister", Reply::fail());
    press("Unregister");
    press("Yes");
    EXPECT_TRUE(phone.showsTextWith("Please check your internet connection"));
    press("Ok");
    EXPECT_TRUE(phone.shows("Unregister"));
}

TEST_F(Registration, OverlappingRegistrationsEachMarkTheirOwnRow) {
    const std::string accepted = R"({"jsonrpc":"2.0","id":1,"result":true})";
    network.routeCall("tournament.register", {.body = accepted, .delay = 5s});
    openPanel(FREE_TOURNAMENT);
    press("Register");
    press("Close");
    clock.advance(2s);
    openPanel(PAID_TOURNAMENT);
    press("Register");

    // Counted from the first touch, the first answer arrives at 5 s. The second call left at 2 s
    // and is due at 7 s.
    clock.advance(3s);
    EXPECT_TRUE(phone.showsTextWith("registering to JT101-1(ID)"));
    EXPECT_TRUE(isMarked(FREE_TOURNAMENT));
    EXPECT_FALSE(isMarked(PAID_TOURNAMENT));
    // The open panel shows the paid tournament, so the free one's answer must not switch its
    // button.
    EXPECT_FALSE(phone.shows("Unregister"));

    clock.advance(2s);
    EXPECT_TRUE(phone.showsTextWith("registering to JT102-1(ID)"));
    EXPECT_TRUE(isMarked(PAID_TOURNAMENT));
    EXPECT_TRUE(phone.shows("Unregister"));
}

TEST_F(Registration, ThePanelFollowsItsRoundThroughANewListUntilItShutsDown) {
    openPanel();
    // Replays the last full list under the open panel, which must still find its round afterwards.
    local.send(Channel::Lobby, "tournaments_full", local.sent("tournaments_full").back());
    network.answerCall("tournament.register", true);
    press("Register");
    press("Ok");
    EXPECT_FALSE(phone.shows("Register"));

    press("Unregister");
    // The round shuts down between the question and the Yes, so no call may go out any more.
    local.send(Channel::Lobby, "tournaments_delta",
               json(R"({"tournaments_delta":{"101":{"rounds":{"1":{"state":"shutting_down"}}}}})"));
    clock.advance();
    press("Yes");
    EXPECT_TRUE(local.received("tournament.unregister").empty());
    EXPECT_FALSE(phone.shows("Register") || phone.shows("Unregister"));
}

TEST_F(Registration, TheListMarksAndFiltersThePlayersOwnTournaments) {
    registerFor();
    press("Close");
    // JT103-1 has to be visible here, or its absence after filtering would prove nothing.
    EXPECT_TRUE(phone.shows("View") && phone.shows("12/18") && phone.shows("JT103-1"));

    press("sortMenu");
    clock.advance(1s);
    press("Registered");
    EXPECT_TRUE(phone.shows("JT101-1"));
    EXPECT_FALSE(phone.shows("JT103-1"));
}

TEST_F(Registration, AFullOrAnnouncedRoundTakesNobody) {
    openPanel();
    round().fillTo(TournamentPlan::CAPACITY);
    clock.advance();
    EXPECT_EQ(textsAfter("Status ", 1).at(0), "Full");
    press("Register");
    press("Close");
    openPanel(ANNOUNCED_TOURNAMENT);
    press("Register");
    // One check at the end covers both panels, the full round and the announced one.
    EXPECT_TRUE(local.received("tournament.register").empty());
}

} // namespace
} // namespace rummy::test
