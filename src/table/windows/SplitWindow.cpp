/*
 * Lists up to three players' shares of the prize and asks the user to agree while their own share
 * is still open. update() rebuilds the rows and decides whether the question and its buttons
 * appear. Yes raises an event and leaves the window open; No merely hides it.
 */
#include "table/windows/SplitWindow.h"

#include "core/Numbers.h"
#include "model/events/GameUIEvent.h"
#include "table/TableContext.h"
#include "table/TableTexts.h"
#include "ui/Layout.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::table {
namespace {

constexpr platform::Size PANEL{600, 350};
constexpr platform::Size ROW{520, 40};
// Three rows of 40 from y = 125 end at 245, clear of the buttons at 272.
constexpr std::size_t MAX_ROWS = 3;
constexpr double QUESTION_WIDTH = 505;

/// One player's share, ticked once they have agreed.
class SplitRow : public TableComp {
public:
    explicit SplitRow(const model::SplitInfoVO& share) {
        addPlate({0, 1, ROW.width, ROW.height - 2}, ui::ThemeProps::LIGHT_GRAY_COLOR);
        addText(infoStyle(20, "left", share.playerId), {16, 6, 180, 28});
        addText(infoStyle(20, "right",
                          withUnit(core::numberText(share.winningAmt.amount), share.winningAmt.cashType)),
                {240, 6, 180, 28});
        if (share.isAgreed)
            addImage("completedIcon", {ROW.width - 28, ROW.height / 2}).centerPivot();
    }
};

} // namespace

void SplitWindow::createView() {
    // Unlike the other windows, this one is placed without the screen's spare room.
    setPivot(TableCanvas::spare() * -0.5);
    addPanel(PANEL, ui::langText("SplitWindowTitle"));
    // Once the buttons have gone, whether agreed or never offered, only this closes the window.
    addCloseButton("Close",
                   {PANEL.width - 28, ui::GenericPopBg::PADDING + ui::GenericPopBg::HEADER_HEIGHT / 2}, 0.7);
    _question = &addText(infoStyle(22, "center", ui::langText("SplitConfirm")),
                         {(PANEL.width - QUESTION_WIDTH) / 2, 72, QUESTION_WIDTH, 40});
    _rows = &add<Sprite>();
    _rows->setPosition((PANEL.width - ROW.width) / 2, 125);
    const auto accept = [this] {
        // The buttons go before the event is raised, so a second tap cannot accept twice.
        showButtons(false);
        dispatch(model::GameUIEvent::SPLIT_ACCEPTED);
    };
    _buttons = &addChoices({PANEL.width / 2, 272}, {"Yes", accept}, {"No", [this] { hide(); }});
    showButtons(false);
}

void SplitWindow::update() {
    _rows->removeChildren();
    // Hidden first and shown again just for an own share not yet agreed to, so neither a watcher
    // nor someone who has accepted is asked.
    showButtons(false);
    const std::vector<model::SplitInfoVO>& shares = game().scoreVO.splitInfo;
    // Shares beyond the third get no row and are not looked at for the question either.
    for (std::size_t index = 0; index < std::min(shares.size(), MAX_ROWS); ++index) {
        _rows->add<SplitRow>(shares[index]).setY(static_cast<double>(index) * ROW.height);
        if (isOwn(shares[index].playerId) && !shares[index].isAgreed)
            showButtons(true);
    }
}

void SplitWindow::hide() {
    TableWindow::hide();
    // Without this, a later show() could offer the buttons of an earlier split before update() has
    // run.
    showButtons(false);
}

void SplitWindow::showButtons(bool isShown) {
    _question->setVisible(isShown);
    _buttons->setVisible(isShown);
}

} // namespace rummy::table
