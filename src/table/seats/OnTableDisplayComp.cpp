/*
 * Turns the table's state into one line of text on a half-transparent plate. updateInfo() picks
 * the text for the current state, and before a start it runs a countdown worked out from the
 * remaining time and how long ago that was received. Every text ends up in setLine(), which fits
 * the plate to it. A wrong show message holds the line for a while, and _isAutoHideMessage keeps
 * cleanUp() from wiping it in the meantime.
 */
#include "table/seats/OnTableDisplayComp.h"

#include "core/Formatter.h"
#include "core/Numbers.h"
#include "model/events/GameUIEvent.h"
#include "platform/Clock.h"
#include "table/TableContext.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using rules::RummyEnums;

namespace {

/// So close to the start the player may no longer leave.
constexpr int COMMITTED_SECONDS = 10;
constexpr double PLATE_PADDING = 18;

std::string filled(std::string_view key, const std::string& value) {
    return core::Formatter::parseTickerMessage(ui::langText(key), {value});
}

} // namespace

void OnTableDisplayComp::createView() {
    const TextPropVO style = ui::textStyle("OnTableDisplay.TableTxt");
    _plate = &addPlate({0, 0, style.width, style.height}, ui::ThemeProps::BLACK_COLOR, "roundedPanel");
    _plate->setAlpha(0.4);
    _line = &addText(style);
    setTouchable(false);
    setLine({});
}

void OnTableDisplayComp::updateInfo() {
    if (game().tableConfigVO.id.empty())
        return;
    // Leaving the starting state forgets when the table filled, so the next start measures its
    // shorter wait afresh.
    if (game().stateVO.state != RummyEnums::STATE_STARTING)
        _fullSince.reset();

    const std::string& state = game().stateVO.state;
    if (state == RummyEnums::STATE_WAITING) {
        // Stops a countdown that is still running, whose next step would write over the waiting
        // text.
        cleanUp();
        showInfoText(filled("Waiting", std::to_string(freeSeats())));
    } else if (state == RummyEnums::STATE_STARTING) {
        updateStarting();
    } else if (state == RummyEnums::STATE_TOSS) {
        cleanUp();
        showInfoText(ui::langText("Toss"));
    } else if (state == RummyEnums::STATE_SHOW) {
        announceShow();
    } else if (state == RummyEnums::STATE_MELD && isOwn(game().meldVO.playerId)) {
        showInfoText(ui::langText("OthersMeldMessage"));
    } else if (state == RummyEnums::STATE_MELD) {
        announceWrongShow();
    } else if (state == RummyEnums::STATE_PLAY) {
        if (!_isAutoHideMessage)
            cleanUp();
        announceWrongShow();
    } else {
        // The protection is dropped first, or cleanUp() would leave a wrong show message standing.
        _isAutoHideMessage = false;
        cleanUp();
    }
}

std::int64_t OnTableDisplayComp::freeSeats() const {
    // Widened to 64 bits before the subtraction, so the difference can't overflow an int.
    return std::int64_t{game().tableConfigVO.maximumNumberOfPlayers} - game().gameInfoVO.playersInGame;
}

void OnTableDisplayComp::updateStarting() {
    const bool isFull = freeSeats() == 0;
    const platform::Seconds now = platform::Clock::current().elapsed();
    if (!isFull)
        _fullSince.reset();
    else if (!_fullSince)
        _fullSince = now;
    // Until somebody fills the table, the count goes on as it began.
    if (_countdown.isActive() && !isFull)
        return;

    const model::StateVO& state = game().stateVO;
    // The remaining time was true on arrival, so the seconds since then come off: 20 received 3
    // seconds ago leaves 17. If the table has been full for 1 second and the full wait is 10, the
    // smaller value, 9, is used.
    double secondsLeft = state.remainingTime - (now - state.receivedAt).count();
    if (isFull)
        secondsLeft = std::min(secondsLeft, game().tableConfigVO.waitTimeOnMaximumPlayerJoin -
                                                (now - *_fullSince).count());
    const int seconds = core::toInt32(core::roundHalfUp(secondsLeft));
    // The running countdown already shows this second; starting it again would only shift its
    // rhythm.
    if (_countdown.isActive() && seconds == _remainingTime)
        return;
    if (_countdown.isActive())
        cleanUp();
    if (seconds > 0)
        return startTickerTimer(seconds);
    // The start is due: the line says so, rather than that the table still waits for players.
    _remainingTime = 0;
    showInfoText(filled("Starting", "0"));
    dispatch(model::GameUIEvent::DISABLE_CLOSE_GAME);
}

void OnTableDisplayComp::startTickerTimer(int seconds) {
    _remainingTime = seconds;
    showInfoText(filled("Starting", std::to_string(seconds)));
    // A countdown that begins in the last seconds, as on a late join or a table that fills, is locked at
    // once.
    if (seconds <= COMMITTED_SECONDS)
        dispatch(model::GameUIEvent::DISABLE_CLOSE_GAME);
    const auto onStep = [this](int) {
        // The count drops before it is compared, so a countdown from 12 first raises the event on
        // its second step, at 10.
        if (--_remainingTime <= COMMITTED_SECONDS)
            dispatch(model::GameUIEvent::DISABLE_CLOSE_GAME);
        showInfoText(filled("Starting", std::to_string(_remainingTime)));
    };
    _countdown = repeat(1s, seconds, onStep, [this] { cleanUp(); });
}

void OnTableDisplayComp::announceShow() {
    // Other players read who has shown. The one who showed is asked to declare, but only while
    // active in the game, and otherwise sees no line.
    const std::string& shower = game().showVO.playerId;
    // The show itself may be yet to come.
    if (shower.empty())
        showInfoText({});
    else if (!isOwn(shower))
        showInfoText(filled("GroupAndDeclareMessage", shower));
    else
        showInfoText(game().gameInfoVO.isPlayerActive ? ui::langText("DeclareMessage") : "");
}

void OnTableDisplayComp::announceWrongShow() {
    model::MeldVO& meld = game().meldVO;
    if (meld.showResult != "wrong_show")
        return;
    // Cleared in the model itself, so the message appears once; otherwise each later update would
    // show it again and restart its time.
    meld.showResult.clear();
    showInfoText(filled("WrongShowMessage", meld.playerId), true);
}

void OnTableDisplayComp::showInfoText(std::string text, bool autoHide, platform::Seconds time) {
    // A pending hide belongs to the previous text and would blank this one too early.
    _autoHide.cancel();
    setLine(std::move(text));
    // The protection ends with its text, or this one would stay on the felt for the rest of the game.
    _isAutoHideMessage = autoHide;
    if (!autoHide)
        return;
    _autoHide = after(time, [this] {
        _isAutoHideMessage = false;
        setLine({});
    });
}

void OnTableDisplayComp::cleanUp() {
    _countdown.cancel();
    if (!_isAutoHideMessage)
        setLine({});
}

void OnTableDisplayComp::setLine(std::string text) {
    // With no text the padding alone would still leave a plate 36 wide, so the plate is hidden.
    _plate->setVisible(!text.empty());
    _line->setText(std::move(text));
    _plate->setWidth(_line->textSize().width + 2 * PLATE_PADDING);
    _plate->setX(_line->bounds().center().x - _plate->width() / 2);
}

} // namespace rummy::table
