/*
 * Keeps a record of each other seated player and lets the user pick some, write a complaint and
 * send both. Events from the form change the records or send the report, and changes to the picks
 * or the text recompute whether Submit is enabled. Sent reports wait in a queue until the server's
 * answer calls updatePlayersReported() or updateAlert(), which take them oldest first, so answers
 * must come in the order of sending.
 */
#include "table/windows/ReportOnPlayer.h"

#include "core/GameProps.h"
#include "core/Json.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "table/TableContext.h"
#include "table/windows/ReportForm.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using core::Json;
using model::ReportPlayerVO;

namespace {

constexpr double TITLE_BAR = core::GameProps::TOPBAR_HEIGHT;
constexpr double SIDE_MARGIN = 15;
/// Near the top of the upright device, clear of its keyboard.
constexpr double TOP_MARGIN = 90;

} // namespace

void ReportOnPlayer::createView() {
    const platform::Size canvas = TableCanvas::size();
    // The window's origin lies below the title bar, so the shade starts above it to darken the bar
    // as well.
    addRectangle({0, -TITLE_BAR, canvas.width, canvas.height}, ui::ThemeProps::BLACK_COLOR).setAlpha(0.7);

    // Text inputs are never turned with the table, so the form turns back to stand upright with its input.
    const double width = canvas.height - TITLE_BAR - 2 * SIDE_MARGIN;
    _form = &add<ReportForm>(width);
    _form->setRotation(deg2rad(-90));
    // Turned by -90 degrees, the form's x axis runs up the canvas. Its origin therefore goes to
    // the lower end, and its far edge lands at y = SIDE_MARGIN.
    _form->setPosition(TOP_MARGIN, SIDE_MARGIN + width);

    listen(*_form, ReportForm::PLAYER_TOGGLED, [this](const std::string& playerId) {
        if (ReportPlayerVO* player = findRecord(playerId))
            player->playerSelected = !player->playerSelected;
        updateSubmit();
    });
    listen(*_form, ReportForm::COMPLAINT_CHANGED, [this] { updateSubmit(); });
    listen(*_form, ReportForm::SUBMITTED, [this] { submit(); });
    listen(*_form, ReportForm::CLOSED, [this] { hide(); });
}

void ReportOnPlayer::update() {
    const model::SeatsVO& seats = game().seatsVO;
    // Whoever left loses their record, so a player who comes back can be reported again.
    std::erase_if(_players, [&](const ReportPlayerVO& player) { return !seats.find(player.playerID); });

    std::vector<ReportPlayerVO> bySeat;
    for (const auto& seat : seats.seats) {
        if (!seat || isOwn(seat->id))
            continue;
        // The pointer is copied from at once, since the next emplace_back may move the records.
        const ReportPlayerVO* known = findRecord(seat->id);
        bySeat.push_back(known ? *known
                               : _players.emplace_back(
                                     ReportPlayerVO{.playerID = seat->id, .accountID = seat->accountId}));
    }
    _form->listPlayers(bySeat);
    updateSubmit();
}

void ReportOnPlayer::show() {
    TableWindow::show();
    _form->showRefusal(false);
    _form->setActive(true);
}

// The written complaint is kept. Toggles already drawn follow the cleared choices at the next
// update().
void ReportOnPlayer::hide() {
    TableWindow::hide();
    _form->setActive(false);
    for (ReportPlayerVO& player : _players)
        player.playerSelected = false;
}

void ReportOnPlayer::updatePlayersReported() {
    for (const ReportPlayerVO& sent : takeOldestReport()) {
        // A player may have left between sending and answer, and then has no record to mark.
        if (ReportPlayerVO* player = findRecord(sent.playerID)) {
            player->isAlreadyReported = true;
            player->playerSelected = false;
        }
    }
    _form->clearComplaint();
    update();
}

void ReportOnPlayer::updateAlert() {
    // Dropped although nobody is marked, so that the next answer meets its own report. Choices and
    // text stay for another try.
    takeOldestReport();
    _form->showRefusal(true);
}

std::vector<ReportPlayerVO> ReportOnPlayer::takeOldestReport() {
    if (_sentReports.empty())
        return {};
    std::vector<ReportPlayerVO> named = std::move(_sentReports.front());
    _sentReports.erase(_sentReports.begin());
    return named;
}

// The pointer holds until _players next grows or shrinks.
ReportPlayerVO* ReportOnPlayer::findRecord(std::string_view playerId) {
    const auto found = std::ranges::find(_players, playerId, &ReportPlayerVO::playerID);
    return found == _players.end() ? nullptr : &*found;
}

std::vector<ReportPlayerVO> ReportOnPlayer::chosenPlayers() const {
    std::vector<ReportPlayerVO> chosen;
    std::ranges::copy_if(_players, std::back_inserter(chosen), &ReportPlayerVO::playerSelected);
    return chosen;
}

void ReportOnPlayer::updateSubmit() {
    _form->enableSubmit(!_form->complaint().empty() && !chosenPlayers().empty());
}

void ReportOnPlayer::submit() {
    Json targets = Json::array();
    // The chosen players are queued before the dispatch, as copies: later toggling cannot change
    // whom the answer concerns.
    for (const ReportPlayerVO& player : _sentReports.emplace_back(chosenPlayers()))
        targets.push_back(Json::array({player.accountID, player.playerID, player.payerIP}));
    const Json otherData{{"target_accounts", targets},
                         {"table_id", model::QVAppModel::getInstance().currentTableId},
                         {"round_id", game().roundVO.roundId},
                         {"game_id", game().gameIdVO.gameId}};
    dispatch(model::AppUIEvent::SUBMIT_REPORT_PROBLEM, {_form->complaint(), "block", otherData});
}

} // namespace rummy::table
