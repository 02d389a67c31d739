/*
 * Puts the rejoin question to the player, keeps its price current while it is on screen, sends the
 * request and reports the outcome. The question's text is worked out from the tournament record,
 * and a timer works it out again and asks anew when it differs. A "No" sets a flag that silences
 * later offers, and so does the server's invalid_state answer once it has a text to show.
 */
#include "table/controller/topics/TourneyRejoin.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "model/QVAppModel.h"
#include "table/controller/TableParts.h"
#include "table/controller/topics/TourneyRecord.h"
#include "ui/alerts/AlertWindow.h"

#include <cmath>

namespace rummy::table {

using model::TourneyDataEvent;
using model::TourneyLevelVO;
using model::TourneyVO;
using ui::langText;

namespace {

constexpr auto PRICE_CHECK_INTERVAL = 250ms;

/// The level that the player would come back into.
const TourneyLevelVO* levelOfReturn(const TourneyVO& tourney, bool isCurrentLevelOver) {
    // When level 3 of 4 is over this gives level 4; when level 4 is over there is no next one and
    // it gives level 4 again. The result is null if the current level is unknown too.
    return isCurrentLevelOver && nextLevel(tourney) ? nextLevel(tourney) : currentLevel(tourney);
}

/// None without the level, whose price is then unknown and must not pass for free.
std::optional<std::string> questionFor(const TourneyVO& tourney) {
    // For the price a level is over as soon as no further game can start in it, so the next
    // level's price applies in its last 60 seconds as well as in the gap.
    const TourneyLevelVO* level = levelOfReturn(tourney, !isLevelOpen(tourney));
    if (!level)
        return std::nullopt;
    // readLevel() stores "not a number" in place of a zero price, so this is the test for a free
    // rejoin.
    return std::isnan(level->rejoinAmt)
               ? langText("TOU_REJOIN_FREEMESS")
               : core::replaceFirst(langText("TOU_REJOIN_MESS"), "xxx", core::numberText(level->rejoinAmt));
}

} // namespace

TourneyRejoin::TourneyRejoin(TableParts& parts)
    : TableTopic(parts),
      _rejoinTourneyRequestor(platform::makeOwned<services::RejoinTournamentAPIRequestor>()) {
    listen(*_rejoinTourneyRequestor, TourneyDataEvent::TOURNEYREJOIN, [this] { onRejoined(); });
    listen(*_rejoinTourneyRequestor, TourneyDataEvent::TOURNEYREJOINFAIL,
           [this](const model::TourneyFault& fault) { onRejoinFailed(fault); });
}

void TourneyRejoin::offer() {
    // value() throws on an empty record; the TourneyTable constructor creates one before an offer
    // can be made.
    const TourneyVO& tourney = _model.tourneyVO.value();
    const std::optional<std::string> question = questionFor(tourney);
    if (_isPlayerRejectedTourneyRejoin || tourney.playerState == "finished" || !question)
        return;
    const auto refuse = [this] {
        _isPlayerRejectedTourneyRejoin = true;
        _parts.alerts->hideAllAlerts();
    };
    _parts.alerts->showConfirmAlert(*question, {{"Yes", [this] { rejoinTourneyRequest(); }}, {"No", refuse}},
                                    TableAlerts::TOURNEY_ALERT);
    // The watch holds a copy of the text that was shown, to compare with both the alert and the
    // current price.
    _priceWatch = every(PRICE_CHECK_INTERVAL, [this, question] { checkPrice(*question); });
}

/// The price changes in a level's last minute, and no message says so.
void TourneyRejoin::checkPrice(const std::string& question) {
    // The text tells this question from another message in the same alert window. Once the
    // question has been answered or replaced the watch ends itself, so the buttons need not cancel
    // it.
    if (!_views.alert.isVisible() || _views.alert.messageStr() != question)
        _priceWatch.cancel();
    else if (questionFor(_model.tourneyVO.value()) != question)
        offer();
}

void TourneyRejoin::rejoinTourneyRequest() {
    // A second "Yes" while the first request is under way sends nothing.
    if (!_rejoinTourneyRequestor->isPending())
        _rejoinTourneyRequestor->rejoin({_model.tourneyId, _model.roundId},
                                        _model.tourneyVO.value().serverID);
}

void TourneyRejoin::onRejoined() {
    TourneyVO& tourney = _model.tourneyVO.value();
    // The flag has to be down before updateTourneyDelta() below, or the state check would offer
    // the rejoin again.
    tourney.isRejoinAnnounced = false;
    // If the record is already at a later level than the table, the current level is the one the
    // player returns to, and its remaining time does not matter.
    const bool isLevelOver = tourney.levelID <= _game.tableConfigVO.tournamentLevelId &&
                             (isInLevelGap(tourney) || getStateTimer(tourney) < LEVEL_CLOSING_SECONDS);
    if (const TourneyLevelVO* level = levelOfReturn(tourney, isLevelOver))
        _parts.alerts->showGameAlert(
            core::replaceFirst(langText("TOU_REJOIN_CONFIRM"), "xxx", std::to_string(level->qualifyChips)),
            {}, TableAlerts::TOURNEY_ALERT);
    _parts.tourney->updateTourneyDelta();
}

void TourneyRejoin::onRejoinFailed(const model::TourneyFault& fault) {
    const model::QVAppModel& app = model::QVAppModel::getInstance();
    const std::string code = core::toLower(fault.errorCode);
    std::string text = code.empty() ? "" : app.langText(code);
    // A code without a text of its own falls back on the server's message.
    if (text.empty()) {
        text = fault.mess;
    } else if (code == "invalid_state") {
        // The server's answer rules out a rejoin, so later offers are stopped just as after a
        // "No".
        _isPlayerRejectedTourneyRejoin = true;
        text = app.langText("rejoin_invalid_state");
    }

    const auto dismiss = [this] { _parts.alerts->hideAllAlerts(); };
    std::vector<model::ButtonVO> buttons{{"Ok", dismiss}};
    if (code == "insufficient_balance")
        buttons.push_back({"No", dismiss});
    _parts.alerts->showConfirmAlert(text, buttons, TableAlerts::TOURNEY_ALERT);
}

} // namespace rummy::table
