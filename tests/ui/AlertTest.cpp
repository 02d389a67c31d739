/*
 * Checks the alert windows and waiting overlays on a simulated phone: what they show, when they
 * hide and whether they keep taps from what lies beneath. open() lays a full-screen rectangle
 * under the window being tested and counts the taps it gets, and blocksTouches() compares that
 * count before and after a tap. Time passes only through the clock, so delays are checked to the
 * millisecond. The last test takes pictures of the windows in every view setup.
 */
#include "model/events/AppUIEvent.h"
#include "support/ViewTest.h"
#include "ui/alerts/JoinAlertWindow.h"
#include "ui/alerts/WaitingOverlays.h"

namespace rummy::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// A canvas that counts the taps that reach it.
struct Alerts : test::ViewTest {
    template <class Window>
    Window& open(const test::ViewSetup& setup = {}) {
        openCanvas(setup);
        const Color color = ThemeProps::getThemeColor(ThemeProps::BG_COLOR);
        // Added before the window, so that it lies below and gets only the taps the window lets
        // through.
        auto& beneath = canvas->addChild(
            QVSprite::getFLRectSprite(core::Global::fullWidth(), core::Global::fullHeight(), color));
        owner.listen(beneath, platform::TouchEvent::TAP, [this] { ++tapsBeneath; });
        return canvas->add<Window>();
    }

    bool blocksTouches() {
        const int before = tapsBeneath;
        // Taps the last pixel of the screen, so a window blocks only if its cover reaches that
        // corner. The call is a real tap and raises tapsBeneath whenever it gets through.
        phone.tap(platform::Point{phone.stage().screenWidth() - 1, phone.stage().screenHeight() - 1});
        return tapsBeneath == before;
    }

    int tapsBeneath = 0;
};

const char* const CASH_ROW =
    R"({"betIconType": "rs", "game_type": "101 Pool", "initial_wager_amount": 25, "maximum_number_of_players": 6})";

TEST_F(Alerts, BlockWhatIsBeneathAndActOnceForEachUpdate) {
    auto& alert = open<AlertWindow>({.screen = {1080, 2340}, .isLandscape = true});
    int answers = 0;
    // Only two buttons are shown, so "Third" is dropped, and the labels appear with a capital.
    // "no" has no handler.
    alert.update("Leave the table?", {{"yes", [&] { ++answers; }}, {"no"}, {"Third"}});
    EXPECT_THAT(phone.texts(), ElementsAre("Game Information", "Leave the table?", "Yes", "No"));
    EXPECT_TRUE(blocksTouches());

    phone.tap("Yes");
    EXPECT_FALSE(blocksTouches());
    // The window comes back with its old buttons, but the answer was already given: a second tap
    // must not run the handler until update() sets a new one.
    alert.show();
    phone.tap("Yes");
    EXPECT_EQ(answers, 1);

    // The handler takes the alert off the canvas during the alert's own tap, and the reference is
    // not used afterwards.
    alert.update("Closing", {{"ok", [&] { alert.removeFromParent(); }}});
    phone.tap("Ok");
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(Alerts, PassingMessagesHideThemselvesButNeverALaterQuestion) {
    auto& alert = open<AlertWindow>();
    alert.update(langText("ReshuffleMessage"));
    // The message hides after exactly four seconds: it is still there at 3999 ms and gone one
    // millisecond later.
    clock.advance(3999ms);
    EXPECT_TRUE(alert.isVisible());
    clock.advance(1ms);
    EXPECT_FALSE(alert.isVisible());

    alert.update(langText("ValidShow"));
    alert.show();
    clock.advance(1s);
    // The question replaces a message whose hiding is still pending. Unless update() cancels that,
    // the question would vanish about three seconds later, before anyone has answered.
    alert.update("Split the prize?", {{"yes"}, {"no"}});
    clock.advance(1min);
    EXPECT_TRUE(alert.isVisible());
}

TEST_F(Alerts, ATournamentAlertCountsDownToZero) {
    auto& alert = open<TourneyAlert>();
    // 70 less 10.5 leaves 59.5 seconds, which is rounded up to 01:00. A second later 58.5 shows as
    // 00:59, and the text stays at zero once the time has run out.
    alert.showTourneyTimerAlert("Next level in xxx", 70, 10.5);
    EXPECT_TRUE(phone.shows("Next level in 01:00"));
    clock.advance(1s);
    EXPECT_TRUE(phone.shows("Next level in 00:59"));
    clock.advance(2min);
    EXPECT_TRUE(phone.shows("Next level in 00:00"));

    // The end lies four seconds in the past: the alert shows zero instead of a negative time and
    // leaves no timer running.
    alert.showTourneyTimerAlert("xxx", 5, 9);
    EXPECT_TRUE(phone.shows("00:00"));
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(Alerts, TheJoinWindowNamesTheStakeForEachSystemAndCurrency) {
    auto& window = open<JoinAlertWindow>();
    window.data = test::json(CASH_ROW);
    for (const auto& [system, currency, kind, bet] :
         {std::array{"android", "rs", "Cash Game", "INR 25"}, std::array{"ios", "rs", "Real Chips", "25"},
          std::array{"ios", "chip", "Promo Game", "25 Chips"}}) {
        // The system and the currency together choose the wording: the same stake of 25 reads "INR
        // 25", "25" or "25 Chips". Both are set before update().
        core::Global::APP_FOR = system;
        window.data["betIconType"] = currency;
        window.update("", {{"Confirm"}, {"Cancel"}});
        window.show();
        EXPECT_THAT(phone.texts(), IsSupersetOf({kind, bet, "101 Pool", "6"}));
        EXPECT_TRUE(blocksTouches());
        // The window is reused, so the favourite chosen in the round before must have been cleared
        // by now.
        EXPECT_FALSE(window.addToFavState());
        phone.tap("Add to Favorites");
        EXPECT_TRUE(window.addToFavState());
        phone.tap("Cancel");
    }
}

TEST_F(Alerts, TheWaitingOverlayOffersCancelAfterFiveSeconds) {
    auto& overlay = open<QVWaitingComp>();
    int closed = 0;
    owner.listen(*canvas, model::AppUIEvent::WAITING_CLOSED, [&] { ++closed; });
    // The overlay is already on the canvas, but lets taps through until it is asked to show.
    EXPECT_FALSE(blocksTouches());

    overlay.showWaitingScreen("Please wait");
    clock.advance(4999ms);
    EXPECT_TRUE(blocksTouches());
    EXPECT_FALSE(phone.shows("Cancel"));
    clock.advance(1ms);
    phone.tap("Cancel");

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(blocksTouches());
}

TEST_F(Alerts, TheMessageOverlayBlocksAtOnceAndShowsItsBandASecondAfterTheLastShow) {
    auto& overlay = open<QVMessageWaitingComp>();
    overlay.showWaitingScreen("Reconnecting", true);
    EXPECT_TRUE(blocksTouches());
    clock.advance(500ms);
    // The second call restarts the delay. The band is now due at 1500 ms, so at 1499 ms there is
    // still no text, although a second has long passed since the first call.
    overlay.showWaitingScreen("Reconnecting", true);
    clock.advance(999ms);
    EXPECT_THAT(phone.texts(), IsEmpty());
    clock.advance(1min);
    EXPECT_THAT(phone.texts(), ElementsAre("Reconnecting"));

    overlay.destroy();
    EXPECT_FALSE(blocksTouches());
}

TEST_F(Alerts, FitInEverySkinAndOnEveryScreen) {
    for (const auto& setup : test::ViewSetup::all()) {
        const auto photograph = [&](const std::string& name, platform::DisplayObject& window) {
            // Five seconds bring up the late parts, the Cancel button and the band of the message
            // overlay. They also outlast the four seconds of a passing message, which must not
            // hide the question.
            clock.advance(5s);
            EXPECT_THAT(phone.truncatedTexts(), IsEmpty());
            phone.screenshot(name + "-" + setup.name());
            // The next window shares this canvas, so this one is hidden to keep it out of the next
            // picture.
            window.setVisible(false);
        };
        auto& alert = open<AlertWindow>(setup);
        alert.update(
            "You are playing at this table. If you leave now you will lose the game and your entry fee. Do you really want to leave?",
            {{"yes"}, {"no"}});
        photograph("alert", alert);

        auto& join = canvas->add<JoinAlertWindow>();
        join.data = test::json(CASH_ROW);
        join.update("", {{"Confirm"}, {"Cancel"}});
        photograph("join", join);

        auto& waiting = canvas->add<QVWaitingComp>();
        auto& message = canvas->add<QVMessageWaitingComp>();
        waiting.showWaitingScreen("Please wait.. getting table information");
        message.showWaitingScreen(langText("MessageWaitingText"));
        // Both overlays are showing here, so one picture and one check for cut-off text cover the
        // two.
        photograph("waiting", waiting);
    }
}

} // namespace
} // namespace rummy::ui
