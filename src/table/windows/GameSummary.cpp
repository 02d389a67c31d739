/*
 * Presents a game's outcome: the game's number, the open joker, a scrolling list of player rows,
 * and a footer with a countdown and possibly an offer. `createView` builds the fixed parts once,
 * and `update` refills them from the current game model. `update` first clears what the last
 * showing left behind, then adds the countdown and the offer unless a mouse click opened the
 * window. The countdown and the turning circle run in two slots, which `cleanUp` cancels on a new
 * update, on hiding and when the time runs out.
 */
#include "table/windows/GameSummary.h"

#include "core/GameProps.h"
#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/controls/ScrollContainer.h"
#include "table/TableContext.h"
#include "table/TableTexts.h"
#include "table/cards/CardComp.h"
#include "table/windows/PlayerGameSummary.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {

using model::GameUIEvent;
using model::QVAppModel;
using platform::Point;
using platform::Rect;
using ui::ThemeProps;

namespace {

constexpr double MARGIN = 8;
constexpr double TITLE_HEIGHT = 50;
constexpr double LIST_HEIGHT = 375;
constexpr double FIRST_ROW_TOP = 16;
constexpr double ROW_GAP = 8;
// One row and its gap take 96 + 8 = 104.
constexpr double ROW_STEP = PlayerGameSummary::SIZE.height + ROW_GAP;
constexpr double JOKER_SCALE = 0.7;
// At this rate a full turn takes 240 frames.
constexpr double DEGREES_PER_FRAME = 1.5;

} // namespace

void GameSummary::createView() {
    const platform::Size canvas = TableCanvas::size();
    const Rect backdrop{0, 0, canvas.width, canvas.height - core::GameProps::TOPBAR_HEIGHT};
    const Rect panel{MARGIN, MARGIN, backdrop.width - 2 * MARGIN, backdrop.height - 2 * MARGIN};
    const Rect band{panel.x, panel.y, panel.width, TITLE_HEIGHT};
    const Rect list{panel.x, band.bottom(), panel.width, LIST_HEIGHT + TableCanvas::spare().y};

    addRectangle(backdrop, ThemeProps::getThemeColor(ThemeProps::BG_COLOR));
    addPlate({panel.x, list.y, panel.width, panel.bottom() - list.y}, skinColor(), "roundedPanel");
    // The list's white covers the lower corners of the band.
    addPlate({band.x, band.y, band.width, 2 * band.height}, ThemeProps::JOIN_BUTTON_COLOR, "roundedPanel");
    _title = &addText(ui::textStyle("GameSummaryScreen.Title"), band);
    addCloseButton("crossicon", {band.right() - 30, band.center().y});
    createList(list);
    createFooter({panel.x, list.bottom(), panel.width, panel.bottom() - list.bottom()});
}

void GameSummary::createList(const Rect& box) {
    addRectangle(box, ThemeProps::WHITE_COLOR);
    _list = &add<platform::ScrollContainer>(platform::Size{box.width, box.height});
    _listHeight = box.height;
    _list->setPosition(box.x, box.y);
    _list->setThumb(getNewAppUIImage("scrollbtn"));
}

void GameSummary::createFooter(const Rect& box) {
    const Point middle = box.center();
    // Both buttons share one place, because `update` hides both and `makeOffer` then shows at most
    // one of them.
    const Point offerPlace{box.x + 24, middle.y - 32};
    _rejoinButton = &addOffer(GameUIEvent::REJOIN_CLICKED, offerPlace);
    _splitButton = &addOffer(GameUIEvent::SPLIT_CLICKED, offerPlace);
    _splitButton->addChild(addText(ui::textStyle("GameSummaryScreen.SplitButton")));
    _rejoinCaption = &addText(ui::textStyle("GameSummaryScreen.RejoinButton"));
    _rejoinButton->addChild(*_rejoinCaption);

    _circle = &addImage("timerbg", middle);
    // The circle rotates about its pivot, so centring it keeps the circle on the spot while it
    // turns.
    _circle->centerPivot();
    _seconds = &addText(infoStyle(36, "center", "0"), {middle.x - 28, middle.y - 24, 56, 48});
    _seconds->setColor(ThemeProps::WHITE_COLOR);

    _joker = &add<Sprite>();
    _joker->setPosition(box.right() - 24 - CardComp::SIZE.width * JOKER_SCALE,
                        middle.y - CardComp::SIZE.height * JOKER_SCALE / 2);
    _jokerCaption = &addText(infoStyle(25, "right", "Joker"), {_joker->x() - 112, middle.y - 20, 100, 40});
    _jokerCaption->setColor(ThemeProps::WHITE_COLOR);
}

platform::Button& GameSummary::addOffer(const platform::Event<>& event, Point position) {
    constexpr platform::Size SIZE{208, 64};
    Button& button = add<Button>();
    button.setDefaultSkin(getRoundedRect(SIZE.width, SIZE.height, ThemeProps::LIGHT_GRAY_COLOR));
    button.setSkin(platform::ButtonState::Down,
                   getRoundedRect(SIZE.width, SIZE.height, ThemeProps::LIGHT_GREY));
    button.addChild(getRoundedRect(SIZE.width, SIZE.height, ThemeProps::JOIN_BUTTON_COLOR, "roundedOutline"));
    button.setPosition(position);
    // The event is captured by copy, since the parameter is a reference and the tap comes long
    // after this call.
    listen(button, platform::TouchEvent::TAP, [this, event] { dispatch(event); });
    return button;
}

void GameSummary::update(bool isMouseClick) {
    // A new result may arrive while the previous countdown still runs. This stops it and also
    // leaves "0" on display for the case that no new countdown starts.
    cleanUp();
    _rejoinButton->setVisible(false);
    _splitButton->setVisible(false);
    _circle->setVisible(!isMouseClick);
    _seconds->setVisible(!isMouseClick);
    updateTitle(isMouseClick);
    updateJoker();
    updateRows();
    if (!isMouseClick) {
        startCountdown();
        makeOffer();
    }
}

// The id is stored when a result comes in, so opening the window from the menu later still names
// that game, even if the table has moved on to the next. With nothing stored and a current id of
// 8, the title names game 7; with a current id of 1 there is no earlier game and the number stays
// blank.
void GameSummary::updateTitle(bool isMouseClick) {
    const std::string& current = game().gameIdVO.gameId;
    if (!isMouseClick)
        _gameId = current;
    // The player came to the table after the game that is shown.
    if (const int number = core::parseInt(current); _gameId.empty() && number > 1)
        _gameId = std::to_string(number - 1);
    _title->setText("Game ID : " + _gameId);
}

void GameSummary::updateJoker() {
    const rules::CardId& joker = game().scoreVO.openJoker;
    _joker->removeChildren();
    _jokerCaption->setVisible(joker.isValid());
    if (joker.isValid())
        _joker->add<CardComp>(joker, JOKER_SCALE);
}

void GameSummary::updateRows() {
    _list->content().removeChildren();
    double top = FIRST_ROW_TOP;
    std::optional<int> winner;
    std::optional<int> own;
    int index = 0;
    // Rows beyond the seat count are left out, and the first matching entry decides which row is
    // the winner's and which is the player's own. Both are noted before `index` moves on, so they
    // count from 0 like the rows themselves.
    for (const model::PlayerScoreVO& entry : game().scoreVO.playersScore) {
        if (index == model::CLIENT_SEAT_COUNT)
            break;
        if (entry.isWinner() && !winner)
            winner = index;
        if (isOwn(entry.id) && !own)
            own = index;
        _list->content()
            .add<PlayerGameSummary>(index++, entry, game())
            .setPosition((_list->width() - PlayerGameSummary::SIZE.width) / 2, top);
        top += ROW_STEP;
    }
    // The list reaches far enough for its first row in sight to stand at its top.
    const int first = firstRowInSight(index, winner, own);
    // A row below the first keeps the gap between rows above it.
    const double position = first == 0 ? 0 : first * ROW_STEP + FIRST_ROW_TOP - ROW_GAP;
    // Six rows end at 16 + 6 * 104 = 640. If row 3 is to stand at the top of a list 375 high, the
    // position is 3 * 104 + 16 - 8 = 320 and the content must reach 695, so it is made longer than
    // its rows.
    _list->setContentLength(std::max(top, position + _listHeight));
    _list->scrollTo(position);
}

// In a list 375 high, (375 - 16 + 8) / 104 is about 3.5, so three whole rows fit. A winner in row
// 5 then makes row 3 the first, which puts the winner at the bottom of the view. Without a winner
// the list starts at row 0.
int GameSummary::firstRowInSight(int rows, std::optional<int> winner, std::optional<int> own) const {
    // Whole rows only, so that none is cut under the title band.
    const int inSight = std::max(1, static_cast<int>((_listHeight - FIRST_ROW_TOP + ROW_GAP) / ROW_STEP));
    int first = winner ? std::max(0, *winner - inSight + 1) : 0;
    // The player's own row stays in sight with the winner's, where both fit.
    if (own && winner && std::abs(*own - *winner) < inSight) {
        // With the winner in row 5 and the player in row 6, the first row moves from 3 to 4, and
        // rows 4 to 6 show both. If the two are three or more rows apart, the winner's row alone
        // decides.
        if (*own < first)
            first = *own;
        else if (*own >= first + inSight)
            first = *own - inSight + 1;
    }
    // The inner maximum matters for an empty list: `std::clamp` needs an upper bound that is not
    // below the lower one, and `rows - 1` would be -1.
    return std::clamp(first, 0, std::max(0, rows - 1));
}

void GameSummary::startCountdown() {
    // The remaining time is rounded to whole seconds. If that gives 0 or less, nothing starts, and
    // the circle stands still around the "0" from `cleanUp`.
    const int seconds = core::toInt32(core::roundHalfUp(game().stateVO.remainingTime));
    if (seconds <= 0)
        return;
    _seconds->setText(std::to_string(seconds));
    _countdown = repeat(
        1s, seconds, [this, seconds](int step) { _seconds->setText(std::to_string(seconds - step)); },
        [this] { cleanUp(); });
    // The turning has no end of its own. It stops when the countdown's last callback, `hide` or
    // the next `update` calls `cleanUp`.
    _turning = everyFrame([this] { _circle->setRotation(_circle->rotation() + deg2rad(DEGREES_PER_FRAME)); });
}

// The order sets the priority: a rejoin comes before a split, and a split before a refill. A
// player without an entry in the scores gets no offer. The refill has no button here; it is raised
// at once, and only at a points table where the player holds less than the minimum.
void GameSummary::makeOffer() {
    const std::string& alias = QVAppModel::alias();
    const model::ScoreVO& score = game().scoreVO;
    const auto own = std::ranges::find(score.playersScore, alias, &model::PlayerScoreVO::id);
    if (own == score.playersScore.end())
        return;

    const model::TableConfigVO& config = game().tableConfigVO;
    const double held = QVAppModel::getPlayerAmtOnTable(alias, *msgModel);
    if (own->canRejoin) {
        _rejoinCaption->setText(ui::textStyle("GameSummaryScreen.RejoinButton").text +
                                shortAmountText(score.rejoinScore));
        _rejoinButton->setVisible(true);
    } else if (own->canSplit) {
        _splitButton->setVisible(true);
    } else if (own->canRefill && config.isPointsTable() && held < config.minimumLockAmount.amount) {
        dispatch(GameUIEvent::SHOW_USER_BUYIN,
                 {model::BuyInPurpose::Refill, QVAppModel::getActualSeatId(alias, game().seatsVO), held});
    }
}

// The stored game id survives hiding, so that a later opening from the menu can still name the
// game.
void GameSummary::hide() {
    TableWindow::hide();
    _list->content().removeChildren();
    cleanUp();
}

void GameSummary::cleanUp() {
    _countdown.cancel();
    _turning.cancel();
    _seconds->setText("0");
}

} // namespace rummy::table
