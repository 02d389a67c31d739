/*
 * Drives the table's pop-up windows through a scripted game table and a simulated phone, then
 * checks the visible texts, the positions and the messages that the windows send. Data reaches a
 * window in two ways: as server messages sent through the table, or as values written straight
 * into its game model. A window takes up such data when its update call runs, so the tests update
 * it first and then show it. Time moves only when a test advances the clock. Requests that the
 * windows raise are caught by listeners and collected in one list, which the tests compare with
 * the amounts or accounts they expect.
 */
#include "core/Global.h"
#include "model/QVMessageModel.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameUIEvent.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "table/TableCompTest.h"
#include "table/windows/BuyInWindow.h"
#include "table/windows/GameSummary.h"
#include "table/windows/PlayerGameSummary.h"
#include "table/windows/ReportOnPlayer.h"
#include "table/windows/Scoreboard.h"
#include "table/windows/SplitWindow.h"
#include "table/windows/WinnerWindow.h"

namespace rummy::test {
namespace {

using core::Json;
using model::BuyInPurpose;
using model::GameUIEvent;
using namespace table;

// Order matters here. Two-player tables take the first two names, six-player tables take all, and
// the tests use index 5 as the row that starts out of sight or holds a late winner.
const std::vector<std::string> LONG_NAMES{"asha",         "venkatanarasimharaju", "WWWWWWWWWWWW",
                                          "priya_sharma", "mohammed_irfan_1987",  "ravi"};

// Adds two things to the table fixture: a buy-in window whose requests are recorded, and a
// finished round that can fill the result windows.
class WindowsTest : public TableCompTest {
public:
    // The window and its listeners are made only while the reference is empty. A second
    // registration on the same screen would record each request twice. The listeners come before
    // updateData and show, so that a wallet request raised by either is answered, and advancing
    // the clock afterwards lets that delayed answer arrive.
    BuyInWindow& openBuyIn(const model::BuyInPrompt& prompt) {
        if (!_buyIn) {
            _buyIn = add<BuyInWindow>("BuyInWindowComp");
            // A sit request wraps its amount in requestAmt, while a refill request is the amount
            // itself. Both end up in the same list in the same form, so a test can compare the
            // last entry without asking which request it was.
            screen->listen(*screen, GameUIEvent::SEND_SIT_REQUEST,
                           [this](const model::SitRequest& sit) { sent.push_back(sit.requestAmt); });
            screen->listen(*screen, GameUIEvent::SEND_REFILL_REQUEST,
                           [this](const Json& amount) { sent.push_back(amount); });
            // The wallet answers a moment later.
            screen->listen(*screen, model::AppUIEvent::REQUEST_WALLET,
                           [this] { screen->later([this] { _buyIn->updateBalance(); }); });
        }
        _buyIn->updateData(prompt);
        _buyIn->show();
        clock.advance();
        return *_buyIn;
    }

    // Needs an open window with a slider, as at(0) throws when there is none. The drag ends 20
    // units left of the slider's own origin, past its lower end, so the thumb has to stop at the
    // minimum and the result doesn't depend on hitting an exact spot.
    void slideToMinimum() {
        const auto& slider = *phone.all<platform::Slider>().at(0);
        phone.drag(Phone::centerOf(slider.thumb()), slider.localToGlobal({-20, 20}));
    }

    /// A round of six games with every mark that a result can carry, and amounts in lakhs.
    void scoreLongRound(std::size_t playerCount) {
        // Takes the first playerCount names, so the count must not exceed the six in the list. It
        // must be at least two as well, because the split message below names the second player.
        const std::vector<std::string> players(LONG_NAMES.begin(),
                                               LONG_NAMES.begin() + static_cast<int>(playerCount));
        Json score{{"open_joker", "d7"}, {"rejoin_score", 179}};
        Json winners;
        for (const std::string& id : players) {
            const bool isOwn = id == ScriptedTable::ME;
            // The own player and the others get opposite results in games 1 and 2, so that a zero
            // and a full 80 both occur in each column. Only the own player has the extra entry
            // under "-2".
            Json points{{"1", isOwn ? 0 : 80}, {"2", isOwn ? 80 : 0}, {"3", 25}, {"4", 2}, {"5", 10},
                        {"6", isOwn ? 0 : 40}};
            if (isOwn)
                points["-2"] = 41;
            // This replaces the whole object and doesn't merge into it: ravi keeps two games of 80
            // points and has no entries for games 3 to 6, which leaves gaps in that row.
            if (id == "ravi")
                points = {{"1", 80}, {"2", 80}};
            score["score"].push_back(
                {{"id", id},
                 {"game_result", "melded"},
                 {"game_points", points},
                 {"meld_groups", rules::fromHandText("h2,h3,h4&s7,s8,fj&ca,da,sa&c7,ck,hq,dj")},
                 {"meld_method", isOwn ? "Manual" : "Auto"},
                 {"deal_show_benefit", !isOwn},
                 {"can_rejoin", true},
                 {"can_split", true}});
            // The split share has two decimals and the winning amount below has three, so the
            // winners window also has to fit an amount that needs shortening.
            score["split_winnings"][id] = {{"Cash_INR", 1234567.85}};
            winners.push_back(
                {{"id", id}, {"is_winner", true}, {"winning_amount", {{"Cash_INR", 1234567.856}}}});
        }
        // The seats are filled before any message that refers to the players. The game id of 6
        // matches the six games scored, and the 20 given with the state is the time from which the
        // summary counts down.
        table->seats(players);
        table->send("game_id", {{"game_id", 6}});
        table->state("score", 20);
        table->send("score", score);
        table->send("split", {{"player_id", players[1]}});
        table->send("winners", {{"winners_details", winners}});
    }

    // What the windows asked for, oldest first: amounts from the buy-in window, or lists of
    // accounts in the report test.
    std::vector<Json> sent;

private:
    platform::Ref<BuyInWindow> _buyIn;
};

// Goes through all view setups and shows the windows one after another on the same table.
// Comparing the cut texts with an empty list, and not just testing for emptiness, makes a failure
// print the texts that didn't fit.
TEST_F(WindowsTest, EveryWindowHoldsLongNamesAndLargeAmounts) {
    for (const ViewSetup& setup : ViewSetup::all()) {
        // Screens 640 wide get the full six rows, the others only the first two names, which still
        // include the twenty-letter one.
        const int playerCount = setup.screen.width == 640 ? 6 : 2;
        openTable("201", playerCount, setup);
        scoreLongRound(static_cast<std::size_t>(playerCount));
        // Hiding the window at the end matters: the next one is checked on the same phone, and a
        // window left open would appear in its cut texts and its screenshot.
        const auto look = [&](TableWindow& window, const std::string& name) {
            window.show();
            clock.advance();
            EXPECT_EQ(phone.truncatedTexts(), std::vector<std::string>{}) << name << " " << setup.name();
            phone.screenshot("window-" + name + "-" + setup.name());
            window.hide();
        };
        // Generic, so that update is called on the concrete window type before the result is
        // passed on as the base type that look accepts.
        const auto fill = [](auto& window) -> TableWindow& {
            window.update();
            return window;
        };
        look(fill(add<GameSummary>("GameSummaryComp")), "summary");
        look(fill(add<Scoreboard>("ScoreboardComp")), "scoreboard");
        look(fill(add<SplitWindow>("SplitWindowComp")), "split");
        auto& winners = add<WinnerWindow>("WinnerWindowComp");
        winners.setY(winners.y() - core::GameProps::TOPBAR_HEIGHT);
        look(fill(winners), "winners");
        look(fill(add<ReportOnPlayer>()), "report");
        // The limit and the wallet have to be in place before the buy-in window opens, since
        // openBuyIn feeds it and lets the wallet answer arrive before it returns.
        table->game.tableConfigVO.maximumLockAmount = {"Cash_INR", 10000000};
        model::QVMessageModel::getInstance().rummyMessageVO.walletVO =
            model::WalletVO{Json{{"Cash_INR", 98765432.1}}};
        look(openBuyIn({}), "buyin");
    }
}

// Amounts are cut, not rounded: 250.459 becomes 250.45, where rounding would give 250.46, and
// 1000.001 becomes 1000. The 19.99 guards against a plain multiply and floor, as 19.99 * 100 is
// slightly below 1999 in a double and would come out as 19.98. The loser is skipped although
// listed first, and d is left out as the fourth winner.
TEST_F(WindowsTest, AWinIsCutToHundredthsAndOnlyThreeWinnersAreListed) {
    openTable();
    core::Global::APP_FOR = "ios";
    table->game.winnersVO.winners = {{"loser", false, {}, {"Chips", 0}},
                                     {"a", true, {}, {"Chips", 19.99}},
                                     {"b", true, {}, {"Cash_INR", 250.459}},
                                     {"c", true, {}, {"Chips", 1000.001}},
                                     {"d", true, {}, {"Chips", 1}}};
    auto& window = add<WinnerWindow>("WinnerWindowComp");
    const std::vector<std::string> winners{"CONGRATULATIONS",   "a", "19.99 Chips", "b",
                                           "250.45 Real Chips", "c", "1000 Chips"};
    // Puts the common heading and winner texts before the part that differs, so each comparison
    // covers all texts on the phone and their order. The argument is taken by value because it is
    // changed in place.
    const auto plus = [&winners](std::vector<std::string> texts) {
        texts.insert(texts.begin(), winners.begin(), winners.end());
        return texts;
    };
    table->game.gameInfoVO.isPlayerActive = true;
    window.update();
    window.show();
    EXPECT_EQ(phone.texts(), plus({"You want play another round?", "Yes", "No"}));

    // Who only watches is shown the winners, and asked nothing.
    table->game.gameInfoVO.isPlayerActive = false;
    // The window is still open here, so update alone must swap the question and its two buttons
    // for a single Ok.
    window.update();
    EXPECT_EQ(phone.texts(), plus({"Ok"}));
    phone.screenshot("winners-watcher");
    phone.tap("Ok");
    EXPECT_FALSE(window.isVisible());
}

// Both shares belong to other players, so the window has no question to ask. Close must then be
// offered by itself, or the watcher would be stuck behind the window.
TEST_F(WindowsTest, ASplitWindowWithoutButtonsCanStillBeClosed) {
    openTable("101", 2);
    table->seats({"ravi", "uma"});
    table->state("score", 20);
    table->send("score", json(R"({"score": [{"id": "ravi"}, {"id": "uma"}],
                                 "split_winnings": {"ravi": {"Chips": 90}, "uma": {"Chips": 90}}})"));
    auto& split = add<SplitWindow>("SplitWindowComp");
    split.update();
    split.show();
    EXPECT_FALSE(phone.shows("Yes")) << "a watcher has no share";
    phone.tap("Close");
    EXPECT_FALSE(split.isVisible());
}

// Every player in the scored round may both rejoin and split, yet the summary offers only the
// rejoin. Opened from the menu, with update(true), it offers neither and has no timer.
TEST_F(WindowsTest, TheSummaryMakesOneOfferAndNoneFromTheMenu) {
    openTable("201");
    scoreLongRound(6);
    auto& summary = add<GameSummary>();
    summary.update();
    summary.show();
    EXPECT_TRUE(phone.shows("Rejoin @ 179") && !phone.shows("Split"));
    // The winners message marks all the players as winners, but the summary must draw a single
    // icon.
    EXPECT_EQ(phone.findAll("winnericon").size(), 1u);
    clock.advance(3s);
    // The score state began with 20 seconds and three have passed: 20 - 3 = 17.
    EXPECT_TRUE(phone.shows("17"));
    EXPECT_FALSE(phone.shows(LONG_NAMES[5]));
    // Each hand holds one h2, so index 2 picks a card in a third hand. The drag starts on a card
    // on purpose, and ends above the window's origin to bring the last row up.
    phone.drag(Phone::centerOf(*phone.findAll("h2").at(2)), summary.localToGlobal({100, -70}), 2s);
    clock.advance(3s);
    EXPECT_TRUE(phone.shows(LONG_NAMES[5])) << "a drag on the cards scrolls the rows";

    // A new game begins while the summary still holds the last score, so its title must stay at
    // game 6. The joker is cleared as well, which has to remove both its label and its small card.
    table->send("game_id", {{"game_id", 7}});
    table->game.scoreVO.openJoker = {};
    summary.update(true);
    EXPECT_TRUE(phone.shows("Game ID : 6"));
    for (const char* absent : {"Rejoin @ 179", "Split", "timerbg", "Joker", "jokersmall"})
        EXPECT_FALSE(phone.shows(absent)) << absent;
}

// Tries a winner in the middle of the list and one at its end, on each setup. The summary must
// pick a scroll position that shows the winner's row in full, cuts no row at the top, and includes
// the player's own row when there is room.
TEST_F(WindowsTest, TheSummaryOpensWithWholeRowsAndTheWinnerAndThePlayerInSight) {
    for (const ViewSetup& setup : ViewSetup::all()) {
        for (const std::string& winnerId : {LONG_NAMES[2], LONG_NAMES[5]}) {
            SCOPED_TRACE(setup.name() + " " + winnerId);
            openTable("101", 6, setup);
            table->seats(LONG_NAMES);
            table->send("game_id", {{"game_id", 1}});
            table->state("score", 20);
            Json score;
            for (const std::string& id : LONG_NAMES)
                score["score"].push_back({{"id", id},
                                          {"game_result", id == winnerId ? "winner" : "dropped"},
                                          {"game_points", {{"1", id == winnerId ? 0 : 20}}}});
            table->send("score", score);
            auto& summary = add<GameSummary>("GameSummaryComp");
            summary.update();
            summary.show();
            clock.advance();
            // Measured in the summary's coordinates, as the rows are below, so that their edges
            // can be compared directly.
            const platform::Rect list = phone.all<platform::ScrollContainer>().at(0)->boundsIn(summary);
            // A row may go on below the list, which shows that there is more, but none is cut by its top.
            std::vector<std::string> whole;
            for (const std::string& id : LONG_NAMES) {
                if (!phone.shows(id))
                    continue;
                // Has to be a named variable: std::ranges::find_if on a temporary vector returns
                // std::ranges::dangling, which can't be dereferenced. The search also relies on
                // every visible name lying inside one of these rows.
                const auto rows = phone.all<PlayerGameSummary>();
                const auto* label = &phone.find(id);
                const platform::Rect row = (*std::ranges::find_if(rows, [label](const auto* each) {
                                               return each->contains(*label);
                                           }))->boundsIn(summary);
                // Fails only for a row that crosses the list's top edge. One that ends exactly at
                // the edge, or above it, is fully out of sight and passes.
                EXPECT_FALSE(row.y < list.y && row.bottom() > list.y) << id << " is cut by the title band";
                if (row.y >= list.y && row.bottom() <= list.bottom())
                    whole.push_back(id);
            }
            const auto isWhole = [&whole](const std::string& id) {
                return std::ranges::count(whole, id) > 0;
            };
            // The rows from the first to the winner's fit together when the winner's index is
            // below the number of whole rows. A winner at index 2 needs three whole rows, one at
            // index 5 needs all six. Otherwise the own row is expected not to be whole.
            const auto winnerRow = std::ranges::find(LONG_NAMES, winnerId) - LONG_NAMES.begin();
            EXPECT_TRUE(isWhole(winnerId));
            EXPECT_EQ(isWhole(ScriptedTable::ME), winnerRow < std::ssize(whole))
                << "the player's own, where both fit";
            // The timer must not cover the winner's name, so the name has to end above the timer's
            // top edge.
            EXPECT_LT(phone.find(winnerId).boundsIn(summary).bottom(),
                      phone.find("timerbg").boundsIn(summary).y);
            phone.screenshot("window-summary-" + winnerId + "-" + setup.name());
        }
    }
}

// The ends of the slider are the table's limits less what is held, brought to whole chips inside
// the range. With 200 to 2000 and 37.5 held, 162.5 goes up to 163 and 1962.5 down to 1962. Between
// 0.4 and 0.8 there is no whole number, so both ends fall back to the maximum of 0.8.
TEST_F(WindowsTest, TheSliderSendsWhatItShowsAndStaysWithinTheLimits) {
    struct Case {
        double minimum, maximum, held, lowest, highest;
    };
    // A refill tops up what is held: at its top, the player holds the table's maximum.
    for (const Case& each : {Case{200, 2000, 37.5, 163, 1962},
                             {200, 1000, 37.5, 163, 962},
                             {8.3, 80, 0.3, 8, 79},
                             {80, 80, 0, 80, 80},
                             {0.4, 0.8, 0, 0.8, 0.8}}) {
        openTable("strikes");
        table->game.tableConfigVO.minimumLockAmount.amount = each.minimum;
        table->game.tableConfigVO.maximumLockAmount.amount = each.maximum;
        openBuyIn({BuyInPurpose::Refill, 0, each.held});
        // The limit is shown exactly, for example 1962.5 Chips, even though the slider stops at
        // 1962.
        EXPECT_TRUE(phone.shows(fmt::format("{} Chips", core::numberText(each.maximum - each.held))));
        // Ok is tapped without touching the slider, which shows that it starts at its highest
        // value.
        phone.tap("Ok");
        EXPECT_EQ(sent.back(), (Json{{"Chips", each.highest}}));

        openBuyIn({BuyInPurpose::Refill, 0, each.held});
        slideToMinimum();
        // With limits of 80 and 80 the maximum reads the same as the chosen value, so the font
        // size tells which label was found.
        EXPECT_EQ(
            dynamic_cast<platform::Label&>(phone.find(fmt::format("{} Chips", each.lowest))).format().size,
            30);
        phone.tap("Ok");
        EXPECT_EQ(sent.back(), (Json{{"Chips", each.lowest}}));
    }
}

// A refund of 80 or 801 lies outside the limits and the window opens as usual; cancelling it sends
// nothing. With 81.5 the request goes out at once and the window stays closed. The amount is sent
// as it is, not brought to whole chips as the slider does.
TEST_F(WindowsTest, ARefundWithinTheLimitsSitsThePlayerDownUnasked) {
    openTable("strikes");
    for (const int refund : {80, 801}) {
        table->model.claimDropAndGoRefund = {{"Chips", refund}};
        EXPECT_TRUE(openBuyIn({}).isVisible());
        phone.tap("Cancel");
    }
    table->model.claimDropAndGoRefund = {{"Chips", 81.5}};
    EXPECT_FALSE(openBuyIn({}).isVisible());
    EXPECT_TRUE(openBuyIn({}).isVisible()) << "the refund is used up";
    EXPECT_EQ(sent, (std::vector<Json>{Json{{"Chips", 81.5}}}));
}

// Follows two reports through one form. Accepting the first must mark the players named when it
// was sent, not those selected when the answer comes. The second must leave out anyone already
// reported and anyone who has left the table.
TEST_F(WindowsTest, AnAcceptedReportMarksThoseWhomItNamed) {
    openTable();
    table->seats({"asha", "ravi", "tara", "a_name_of_twenty_chr", "uma", ""});
    auto& form = add<ReportOnPlayer>();
    form.listen(form, model::AppUIEvent::SUBMIT_REPORT_PROBLEM, [this](const model::ProblemReport& report) {
        sent.push_back(report.otherData["target_accounts"]);
    });
    // Fills in the form but doesn't send it: the Submit tapped here comes before the reason is
    // typed, and the caller has to tap Submit again.
    const auto complainOf = [&](const std::vector<std::string>& names) {
        form.update();
        form.show();
        for (const std::string& name : names)
            phone.tap(name);
        phone.tap("Submit");
        phone.tap(*phone.all<platform::TextInput>().at(0));
        phone.type("collusion");
    };

    complainOf({"ravi"});
    phone.tap("Submit");
    // The selection changes while the first report is unanswered. If acceptance marked the current
    // selection, tara would be missing from the second report.
    phone.tap("ravi");
    phone.tap("tara");
    form.updatePlayersReported();
    form.hide();

    // The long name is tapped by its shortened label, yet the report carries it in full. It is
    // tapped before tara but sent after her, as the report goes by seat and not by tap.
    complainOf({"ravi", "a_name_of_tw...", "uma", "tara"});
    // Uma gives up her seat after being selected, so the update must drop her from the selection.
    table->seats({"asha", "ravi", "tara", "a_name_of_twenty_chr", "", ""});
    form.update();
    phone.tap("Submit");
    EXPECT_EQ(sent, (std::vector{json(R"([["101", "ravi", ""]])"),
                                 json(R"([["102", "tara", ""], ["103", "a_name_of_twenty_chr", ""]])")}));
    form.updateAlert();
    EXPECT_TRUE(phone.shows("Error : Please try again."));
}

} // namespace
} // namespace rummy::test
