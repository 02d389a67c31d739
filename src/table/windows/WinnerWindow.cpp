/*
 * Lists up to three winners with their amounts and asks a seated player whether to play on; others
 * get a lone Ok. createView() lays everything out for a full panel, and update() then shrinks the
 * panel and lifts the lower parts by the height that is not used. The answer is written into the
 * game's info: update() resets it to no, and Yes alone sets it.
 */
#include "table/windows/WinnerWindow.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "table/TableContext.h"
#include "table/TableTexts.h"
#include "table/seats/AvatarUser.h"
#include "ui/Layout.h"
#include "ui/alerts/AlertButton.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::table {

using core::Global;
using model::QVAppModel;
using ui::ThemeProps;

namespace {

/// The measures are those of a panel with all its rows.
constexpr platform::Size PANEL{450, 480};
constexpr std::size_t MAX_ROWS = 3;
constexpr double FIRST_ROW_TOP = 85;
constexpr double ROW_STEP = 60;
constexpr double ROW_WIDTH = 390;
constexpr double QUESTION_TOP = 340;
/// Between the last row and a lone button.
constexpr double BUTTON_GAP = 35;
constexpr double BUTTONS_TOP = 415;

/// Cuts the text rather than the number, since 19.99 x 100 falls just short of 1999.
std::string cutToHundredths(double amount) {
    // Keeps the point and two digits: "19.999" is cut to "19.99", never rounded up to 20. Text
    // without a point is returned as it is.
    const std::string text = core::numberText(amount);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : core::numberText(core::parseNumber(text.substr(0, point + 3)));
}

/// One winner, with the amount won.
class WinnerRow : public TableComp {
public:
    WinnerRow(const model::WinnerDetailVO& winner, int clientSeat) {
        add<AvatarUser>(clientSeat, 55, 52);
        addText(infoStyle(20, "left", winner.id), {62, 14, 166, 28});
        const model::AmountVO& won = winner.winningAmt;
        addText(infoStyle(20, "right", withUnit(cutToHundredths(won.amount), won.cashType)),
                {ROW_WIDTH - 160, 14, 160, 28})
            .setColor(skinColor());
        addRectangle({0, ROW_STEP - 3, ROW_WIDTH, 1}, ThemeProps::LIGHT_GRAY_COLOR);
    }
};

} // namespace

void WinnerWindow::createView() {
    const platform::Size canvas = TableCanvas::size();
    // Added first, so it lies beneath the panel. No tap on it is listened for.
    _backdrop = &addChild(getTransparentButton(canvas.width, canvas.height));
    _panel = &addPanel(PANEL, "CONGRATULATIONS");
    addImage("winner", {30, 12});
    _rows = &add<Sprite>();
    _rows->setPosition((PANEL.width - ROW_WIDTH) / 2, FIRST_ROW_TOP);
    _question =
        &addText(infoStyle(22, "center", ui::langText("ConfirmNextGamePlay")), {20, 0, PANEL.width - 40, 40});
    const auto playOn = [this] {
        // The answer is stored before the window hides; No needs no such step, since update() has
        // already stored a refusal.
        setPlayingNextRound(true);
        hide();
    };
    _buttons = &addChoices({PANEL.width / 2, 0}, {"Yes", playOn}, {"No", [this] { hide(); }});
    // A child of the pair, so that it moves with Yes and No. Its x centres it where they would
    // meet.
    _close = &_buttons->addChild(ui::AlertButton::makeButton("Ok"));
    _close->setX(-Global::BUTTON_WIDTH / 2);
    _close->setTouchMargin(Global::PADDING);
    listen(*_close, platform::TouchEvent::TAP, [this] { hide(); });
}

void WinnerWindow::update() {
    _rows->removeChildren();
    for (const model::WinnerDetailVO& entry : game().winnersVO.winners) {
        // Counting the rows added so far, not the entries, leaves no gap where an entry is not a
        // winner.
        const std::size_t index = _rows->children().size();
        if (entry.isWinner && index < MAX_ROWS)
            _rows->add<WinnerRow>(entry, QVAppModel::getSeatNo(entry.id, game().seatsVO))
                .setY(static_cast<double>(index) * ROW_STEP);
    }

    const bool isAsked = game().gameInfoVO.isPlayerActive;
    _question->setVisible(isAsked);
    // When asked, Yes and No show and Ok is hidden; otherwise the reverse.
    for (const auto& button : _buttons->children())
        button->setVisible(isAsked == (button.get() != _close));
    // The row limit above keeps this unsigned difference from wrapping below zero.
    double unused = static_cast<double>(MAX_ROWS - _rows->children().size()) * ROW_STEP;
    // Without the question, the button moves up to 35 below the last row, which saves 415 - (85 +
    // 180 + 35) = 115. With one winner, unused is 120 + 115 = 235: the panel is 245 high and Ok
    // sits at 180, which is 35 below the row's end at 145.
    if (!isAsked)
        unused += BUTTONS_TOP - (FIRST_ROW_TOP + static_cast<double>(MAX_ROWS) * ROW_STEP + BUTTON_GAP);
    _panel->setHeight(PANEL.height - unused);
    _question->setY(QUESTION_TOP - unused);
    _buttons->setY(BUTTONS_TOP - unused);
    // Undoes the window's own offset so that the backdrop starts at the canvas corner. The window
    // must be in place before update() runs.
    _backdrop->setPosition(-x(), -y());
    setPlayingNextRound(false);
}

void WinnerWindow::setPlayingNextRound(bool isPlaying) {
    // Who watches has no seat to keep, and would be sat and charged at one never chosen.
    const model::SeatDetailVO* seat = game().seatsVO.find(QVAppModel::alias());
    game().gameInfoVO.playingNextRound = isPlaying && seat;
    // The seat is stored for either answer, and is 0 for a watcher.
    game().gameInfoVO.nextRoundSeat = seat ? seat->serverSeatNumber : 0;
}

} // namespace rummy::table
