/*
 * Runs the panel of one tournament round, from opening it to registering and following its
 * progress. updateData picks the round and refresh fetches its row from the model and hands it to
 * the details, the schedule and the prize panel, which are stacked in one scroller. Later messages
 * redraw only their own part, after hasRowFor has checked the round and caught up with the model.
 * The prize panel reports its height whenever it redraws, and the scroller tells it in return
 * which stretch is in view. Closing drops both the round and the row, which turns later updates
 * away.
 */
#include "lobby/tournaments/TourneyLobbyComp.h"

#include "core/Log.h"
#include "core/Text.h"
#include "lobby/tournaments/TourneyDetails.h"
#include "lobby/tournaments/TourneyLayout.h"
#include "lobby/tournaments/TourneyPrizePanel.h"
#include "lobby/tournaments/TourneyScheduleComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"

namespace rummy::lobby {

using namespace tourney_layout;
using core::textAt;
using model::AppUIEvent;
using model::QVAppModel;
using model::TourneyRound;
using platform::TouchEvent;
using ui::ThemeProps;
using Action = model::TourneyRegistration::Action;

namespace {

constexpr double SHADOW_REACH = 24;
constexpr double CROSS_SIZE = 22;
/// Of the leaderboard or the winners, which follow the two tabs that every round has.
constexpr std::size_t STANDINGS_TAB = 2;

/// A scroll container that says when it has moved.
class Scroller : public platform::ScrollContainer {
public:
    explicit Scroller(platform::Callback onMoved) : ScrollContainer({}), _onMoved(std::move(onMoved)) {}

private:
    void onScrolled() override { _onMoved(); }

    platform::Callback _onMoved;
};

// Keeps the order of the configuration and drops the standings tabs that do not apply. A running
// round gets Leaderboard but not Winners, a finished one the reverse, and any other round neither.
std::vector<std::string> tabNames(bool isRunning, bool hasWinners) {
    std::vector<std::string> names;
    const core::Xml config = QVAppModel::getInstance().appConfig.at("Game.RummyConfig.TrnyPrizePanel");
    for (const core::Xml& tab : config.children("Tab")) {
        const std::string name = tab.attribute("name");
        if ((name != "Winners" || hasWinners) && (name != "Leaderboard" || isRunning))
            names.push_back(name);
    }
    return names;
}

} // namespace

void TourneyLobbyComp::createView() {
    // Sizes of 1 are placeholders until reposition knows the screen.
    _backdrop = &addChild(getFLRectSprite(1, 1, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    _backdrop->setAlpha(0.3);
    _panel = &add<Sprite>();
    _shadow = &_panel->addChild(getRoundedRect(1, 1, ThemeProps::BLACK_COLOR, "panelShadow"));
    _shadow->setPosition(-SHADOW_REACH, -SHADOW_REACH);
    _body = &_panel->addChild(getFLRectSprite(1, 1, ThemeProps::WHITE_COLOR));
    createHeader();

    // The callback uses _prizePanel, so nothing may scroll before that is created below.
    _scroller = &_panel->add<Scroller>([this] { onScrolled(); });
    _scroller->setPosition(GAP, TITLE_HEIGHT + GAP);
    _details = &_scroller->content().add<TourneyDetails>();
    _schedule = &_scroller->content().add<TourneyScheduleComp>();
    _prizePanel =
        &_scroller->content().add<TourneyPrizePanel>([this](double height) { updateScroller(height); });
    _scroller->setThumb(getNewAppUIImage("scrollbtn"));

    listen(_details->registerButton(), TouchEvent::TAP, [this] { request(Action::Register); });
    listen(_details->unregisterButton(), TouchEvent::TAP, [this] { confirmUnregister(); });
    // Comes last, because hide clears the title, the details, the schedule and the prize panel,
    // which must all exist by then.
    hide();
}

void TourneyLobbyComp::createHeader() {
    _headerBand = &_panel->addChild(
        getFLRectSprite(1, TITLE_HEIGHT, ThemeProps::getThemeColor(ThemeProps::SUBTABBG_COLOR)));
    _title = &_panel->addChild(getLabel(ui::textStyle("TourneyLobby.Title")));
    _title->setX(GAP + TEXT_INSET);

    // Shows through the cross, which the band's own colour would make hard to see.
    _closeBacking = &_panel->addChild(getFLRectSprite(CROSS_SIZE, CROSS_SIZE, ThemeProps::WHITE_COLOR));
    _closeButton = &_panel->addChild(getNewAppUIButton("Close"));
    _closeButton->setScale(0.7);
    _closeButton->setTouchMargin(16);
    setTint(*_closeButton, ThemeProps::BLACK_COLOR);
    listen(*_closeButton, TouchEvent::TAP, [this] { hide(); });
}

void TourneyLobbyComp::updateData(const core::Json& row) {
    // Set before reposition, which does nothing without a round, and before refresh, which looks
    // the row up by its key.
    _round = TourneyRound::ofRow(row);
    // The help text is chosen by this id, so it has to be in place before anything redraws the
    // tabs.
    _prizePanel->tourneyID = _round->tournamentId;
    reposition();
    refresh();
    _scroller->scrollTo(0);
    if (!_data)
        core::Log::LogMessage("EXCEPTION !!! TourneyLobbyComp at updateData no row for " + _round->key());
}

void TourneyLobbyComp::hide() {
    _round.reset();
    _data.reset();
    _title->setText({});
    _details->clearData();
    _schedule->clearData();
    _prizePanel->clearData();
    setVisible(false);
}

// The row passed in only tells which round is meant; refresh takes the content from the model.
void TourneyLobbyComp::showTourneyLobby(const core::Json& row) {
    if (_round == TourneyRound::ofRow(row))
        refresh();
}

void TourneyLobbyComp::onUpdatePlayerState(const TourneyRound& round) {
    if (hasRowFor(round))
        showButtonsAndTabs();
}

void TourneyLobbyComp::onLevelChange(const TourneyRound& round) {
    if (hasRowFor(round))
        _details->showLevel(*_data);
}

void TourneyLobbyComp::updateTourneyRanks(const TourneyRound& round) {
    if (hasRowFor(round))
        _details->showChips(*_data);
}

// Compares the row held with the one the model has now. If it was replaced or has gone, the whole
// panel is refreshed, since a partial redraw would mix old and new values.
void TourneyLobbyComp::followRow() {
    if (_round && _data != QVAppModel::getInstance().getTourneyObject(_round->key()))
        refresh();
}

bool TourneyLobbyComp::hasRowFor(const TourneyRound& round) {
    // Must come before the test, so that callers draw from the current row. A true result also
    // promises them that _data is not null.
    followRow();
    return _round == round && _data;
}

// Needs _round to be set. Without a row only the buttons go, so that nobody can register for a
// round the model no longer has; the texts already shown stay.
void TourneyLobbyComp::refresh() {
    _data = QVAppModel::getInstance().getTourneyObject(_round->key());
    if (!_data) {
        _details->hideButtons();
        return;
    }
    const core::Xml titles = ui::layoutAt("UI.GameScreen.GameComponents.TourneyLobby.tourneyTitle");
    _title->setText(titles.child(textAt(*_data, "type")).text());
    _details->showRound(*_data);
    _details->showChips(*_data);
    _schedule->setLevelsList(levelsOf(*_data));
    _prizePanel->prizeList = prizesOf(*_data);
    // The blocks are placed before the tabs are made, because making tabs redraws the prize panel
    // and so sets the scroll length from its Y.
    layOut();
    showButtonsAndTabs();
}

void TourneyLobbyComp::showButtonsAndTabs() {
    const std::string state = core::toLower(textAt(*_data, "state"));
    _details->showButtons(state, core::flagAt(*_data, "registered"));

    const bool isRunning = state == "playing" || state == "level" || state == "level_gap";
    const bool hasWinners = state == "winners";
    // The lists are handed over before createTabs, which draws the selected tab at once.
    if (isRunning)
        _prizePanel->leaderList = leaderboardOf(*_data);
    if (hasWinners)
        _prizePanel->winnerList = winnersOf(*_data);
    // The selection is made afresh on each call: a running or finished round goes to its
    // standings, any other to the first tab.
    _prizePanel->createTabs(tabNames(isRunning, hasWinners), isRunning || hasWinners ? STANDINGS_TAB : 0);
}

// Also ends early while the panel is closed; updateData calls it again on opening.
void TourneyLobbyComp::reposition() {
    if (!_round)
        return;
    const platform::Rect screen = stage()->boundsIn(*this);
    _backdrop->setPosition(screen.x, screen.y);
    _backdrop->setSize(screen.width, screen.height);

    const platform::Size size{panelWidth(), screen.height - 2 * core::Global::PADDING};
    _panel->setPosition(screen.center() - platform::Point{size.width / 2, size.height / 2});
    // The shadow starts 24 before the panel and is 48 larger, so it shows equally on all sides.
    _shadow->setSize(size.width + 2 * SHADOW_REACH, size.height + 2 * SHADOW_REACH);
    _body->setSize(size.width, size.height);
    _headerBand->setWidth(size.width);
    _closeButton->setPosition(size.width - _closeButton->width() - GAP,
                              (TITLE_HEIGHT - _closeButton->height()) / 2);
    _closeBacking->setPosition(
        _closeButton->position() +
        platform::Point{(_closeButton->width() - CROSS_SIZE) / 2, (_closeButton->height() - CROSS_SIZE) / 2});
    // The scroll bar runs in the margin beside the blocks.
    _scroller->setSize(size.width - GAP, size.height - _scroller->y() - GAP);

    // The order matters: layOut needs the schedule's new height, and the prize panel's redraw
    // needs the Y that layOut gives it.
    _schedule->layOut();
    layOut();
    _prizePanel->layOut();
}

void TourneyLobbyComp::layOut() {
    _details->layOut();
    _schedule->setY(_details->length() + GAP);
    _prizePanel->setY(_schedule->y() + _schedule->height() + GAP);
}

// A redraw can replace the grid without any scrolling, so the stretch in view is passed on again
// here.
void TourneyLobbyComp::updateScroller(double height) {
    _scroller->setContentLength(_prizePanel->y() + height);
    onScrolled();
}

void TourneyLobbyComp::onScrolled() {
    // Converts to the prize panel's own heights. With the panel at 500, a scroll position of 620
    // gives 120, and one of 200 gives -300, meaning that the panel begins below the top of the
    // window.
    _prizePanel->showStretch(_scroller->scrollPosition() - _prizePanel->y(), _scroller->height());
}

void TourneyLobbyComp::confirmUnregister() {
    // For round 3 of tournament 55 the question names S55_3(ID).
    const std::string question =
        core::replaceFirst("Are you sure you want to un-register from xxxx(ID) ?", "xxxx", getTrnyKey());
    const auto unregister = whileAlive([this] { request(Action::Unregister); });
    dispatch(AppUIEvent::SHOW_CONFIRMATION_ALERT,
             model::ConfirmationAlert{question, {{"Yes", unregister}, {"No"}}, "Tournament Information"});
}

void TourneyLobbyComp::request(Action action) {
    // The round may have gone while the player was being asked.
    if (!_data)
        return;
    dispatch(AppUIEvent::TOURNAMENT_REGISTER_CLICKED,
             model::TourneyRegistration{.tournamentId = _round->tournamentId,
                                        .roundId = _round->roundId,
                                        .serverId = textAt(*_data, "server_id"),
                                        .action = action,
                                        .tourneyDisplayID = textAt(*_data, "tourneyDisplayID")});
}

} // namespace rummy::lobby
