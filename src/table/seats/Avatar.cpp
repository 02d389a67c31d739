/*
 * Shows one seat at the table as a join button, an empty plate or a player with name, amount and
 * turn timer. createView() has to run first, because the other methods use the views that it
 * builds. New seat data then picks the view, refreshes the texts and, for the player's own
 * reserved seat, goes on to request it. Turns are shown separately, with a countdown worked out
 * from the server's last state, and clearAvatar() takes the seat back to empty.
 */
#include "table/seats/Avatar.h"

#include "core/Numbers.h"
#include "model/QVAppModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/Clock.h"
#include "table/TableContext.h"
#include "table/TableTexts.h"
#include "table/seats/AvatarTimerComp.h"
#include "table/seats/AvatarUser.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

#include <algorithm>

#include <fmt/format.h>

namespace rummy::table {

using model::GameUIEvent;
using platform::Rect;
using platform::TouchEvent;
using rules::RummyEnums;
using ui::ThemeProps;

namespace {

constexpr double PICTURE_SIZE = 60;
constexpr double PLATE_WIDTH = 108;
// The seat is 60 + 108 = 168 wide. The empty plate starts at 30 and is 108 wide, which leaves 30
// on either side and so centres it.
constexpr Rect SEAT{0, 0, PICTURE_SIZE + PLATE_WIDTH, PICTURE_SIZE};
constexpr Rect EMPTY_SEAT{PICTURE_SIZE / 2, 0, PLATE_WIDTH, PICTURE_SIZE};
constexpr double HIGHLIGHT_REACH = 10;
constexpr auto PLACE_NOTICE_TIME = 5s;

} // namespace

void Avatar::createView() {
    const platform::Color plateColor = ThemeProps::isKesto()
                                           ? ThemeProps::VEVOVAZIDO_LHEADER
                                           : ThemeProps::getThemeColor(ThemeProps::AVATAR_COLOR);
    const auto addEmptySeat = [&](const std::string& caption) -> Button& {
        Button& plate =
            addChild(getFlTextRectButton(EMPTY_SEAT.width, EMPTY_SEAT.height, plateColor, plateColor,
                                         ui::textStyle("SeatDetails.JoinTxt", caption)));
        plate.setX(EMPTY_SEAT.x);
        return plate;
    };
    // The glow reaches 10 beyond the seat's edge, and with touch switched off it takes no taps
    // there.
    _highlightBg_L = &addImage("avatardropshadow_L", {-HIGHLIGHT_REACH, -HIGHLIGHT_REACH});
    _highlightBg_L->setTouchable(false);

    _seatEmpty = &addEmptySeat("Seat Empty");
    _seatEmpty->setTouchable(false);
    _seatEmpty->setAlpha(0.7);
    _joinButton = &addEmptySeat("Join");
    _joinButton->addChild(
        getRoundedRect(EMPTY_SEAT.width, EMPTY_SEAT.height, ThemeProps::JOIN_BUTTON_COLOR, "roundedOutline"));
    listen(*_joinButton, TouchEvent::TAP, [this] {
        const model::TableConfigVO& config = game().tableConfigVO;
        // At a table for two the client draws the second player in the opposite seat, whose client
        // number is not the one to request; seat 1 is sent instead. Elsewhere the seat's own
        // number goes out.
        const bool isSecondOfTwo =
            config.maximumNumberOfPlayers == 2 && _seatNumber == model::OPPOSITE_CLIENT_SEAT;
        // A points table asks for a buy-in before the seat is requested.
        requestSeat(isSecondOfTwo ? 1 : _seatNumber, config.isPointsTable());
    });

    createPlayerView(plateColor);
    // Needs the player view and the place indicator, so it has to follow createPlayerView().
    setState(State::Join);
    showActive(false);
}

void Avatar::createPlayerView(platform::Color plateColor) {
    _player = &add<Sprite>();
    _namePlate = &addPlate(SEAT, plateColor);
    // The rim sets the plate off from the dark bar under the bottom seat.
    Image& rim = addPlate(SEAT, ThemeProps::WHITE_COLOR, "roundedOutline");
    rim.setAlpha(0.18);
    _nameTxt = &addText(ui::textStyle("AvatarDetails.NameTxt"));
    _balanceTxt = &addText(ui::textStyle("AvatarDetails.BalanceTxt"));
    // Elsewhere the dealer's marker takes the end of this line.
    if (msgModel->isMultiWinnerTourney)
        _balanceTxt->setWidth(PLATE_WIDTH - 30);
    _waitIcon = &addImage("waitIcon", {SEAT.right() - 24, SEAT.bottom() - 26});
    // Gathering the parts under one sprite lets setState() show or hide them together.
    for (DisplayObject* part :
         std::array<DisplayObject*, 6>{_namePlate, &rim, &add<AvatarUser>(_seatNumber, PICTURE_SIZE, 57),
                                       _nameTxt, _balanceTxt, _waitIcon})
        _player->addChild(*part);

    createPlaceIndicator();
    _timerComp = &_player->add<AvatarTimerComp>(PICTURE_SIZE);
    Button& discards = _player->addChild(getNewAppUIButton("trash"));
    discards.setPosition(SEAT.right() - discards.width() / 2 - 1, 3);
    discards.setTouchMargin(14);
    listen(discards, TouchEvent::TAP, [this] {
        if (_seatData)
            dispatch(GameUIEvent::SHOW_DISCARD_PANEL, _seatData->id);
    });
}

void Avatar::createPlaceIndicator() {
    // It takes the place of the name, and leaves the picture free for a countdown.
    constexpr Rect PANEL{PICTURE_SIZE + 2, 0, PLATE_WIDTH - 2, SEAT.height};
    Sprite& indicator = _player->add<Sprite>();
    indicator.addChild(addPlate(PANEL, ThemeProps::JOIN_BUTTON_COLOR));
    TextPropVO style = ui::textStyle("WatchModeMessage.Info", ui::langText("PlaceIndicatorMessage"));
    style.fontColor = ThemeProps::BLACK_COLOR;
    // The panel starts at 62 and is 106 wide, so the text runs from 70 to 152, with 8 free on its
    // left and 16 on its right.
    indicator.addChild(addText(style, {PANEL.x + 8, 0, PANEL.width - 24, PANEL.height}));
    _placeIndicator = &indicator;
}

bool Avatar::isCurrentUser() const {
    return _seatData && isOwn(_seatData->id);
}

void Avatar::setSeatData(std::optional<model::SeatDetailVO> seat) {
    // In a tournament the amount comes only with the ranks, and the last player's must not pass for it.
    if (!seat || !_seatData || seat->id != _seatData->id)
        _balanceTxt->setText({});
    _seatData = std::move(seat);

    const model::TableConfigVO& config = game().tableConfigVO;
    if (_seatData) {
        showPlayer();
    } else if (!config.id.empty()) {
        // Without a table id the configuration has not arrived and cannot tell whether the seat is
        // open, so the view stays as it was.
        showActive(false);
        setState(emptyState());
    }
    updateUserDetails();

    // A reserved seat is not yet taken, so the request follows at once. At a points table with a
    // minimum of 80, a locked amount of 50 leads to the buy-in first, while 80 sends the sit
    // request directly.
    if (isCurrentUser() && _seatData->state == RummyEnums::PLAYERSTATE_RESERVED)
        requestSeat(_seatData->serverSeatNumber,
                    config.isPointsTable() &&
                        _seatData->lockedAmount.amount < config.minimumLockAmount.amount);
}

void Avatar::setState(State state) {
    // Players do not choose seats in a tournament, so there the join state shows the empty plate.
    const bool offersJoin = state == State::Join && !msgModel->isMultiWinnerTourney;
    _player->setVisible(state == State::Avatar);
    _joinButton->setVisible(offersJoin);
    // Exactly one of the three views is visible after this, whatever the state.
    _seatEmpty->setVisible(state != State::Avatar && !offersJoin);
    // The indicator starts hidden on each change; showPlayer() turns it on again afterwards if it
    // is due.
    _placeIndicator->setVisible(false);
}

Avatar::State Avatar::emptyState() const {
    const model::GameInfoVO& info = game().gameInfoVO;
    // A points table can be joined during a game. Other tables are open before the start, and only
    // to somebody who has no seat reserved. A player already in the game is offered no seat at
    // either.
    const bool isOpen =
        game().tableConfigVO.isPointsTable() || (!info.isPlayerReserved && game().stateVO.isBeforeStart());
    return isOpen && !info.isPlayerActive ? State::Join : State::Seat;
}

// Expects seat data to be set.
void Avatar::showPlayer() {
    setState(State::Avatar);
    // Has to follow setState(), which hides the indicator.
    if (isCurrentUser() && !_isPlaceNotified)
        showPlaceIndicator();

    const std::string& state = _seatData->state;
    // A player who is reserved or out of the round is drawn at half strength and makes no joining
    // sound.
    const bool isAway =
        state == RummyEnums::PLAYERSTATE_RESERVED || state == RummyEnums::PLAYERSTATE_OUTOFROUND;
    _namePlate->setAlpha(isAway ? 0.5 : 1);
    if (!isAway)
        playSound("joinSound");

    const model::StateVO& table = game().stateVO;
    // Waiting is marked only when others are playing: an unknown state, the toss and the time
    // before the start do not count.
    const bool isRunning =
        !table.state.empty() && table.state != RummyEnums::STATE_TOSS && !table.isBeforeStart();
    _waitIcon->setVisible(isRunning && state == RummyEnums::PLAYERSTATE_WAITING);
}

void Avatar::showPlaceIndicator() {
    _placeIndicator->setVisible(true);
    // Updates during the five seconds leave the running delay alone, so they do not prolong the
    // notice. The flag is set at its end, so until then each update shows the indicator again.
    if (_placeDelay.isActive())
        return;
    _placeDelay = after(PLACE_NOTICE_TIME, [this] {
        _placeIndicator->setVisible(false);
        _isPlaceNotified = true;
    });
}

void Avatar::requestSeat(int serverSeat, bool needsBuyIn) {
    if (needsBuyIn)
        dispatch(GameUIEvent::SHOW_USER_BUYIN, {model::BuyInPurpose::BuyIn, serverSeat, 0});
    else
        dispatch(GameUIEvent::SEND_SIT_REQUEST, {serverSeat, nullptr});
}

// Resets the view alone; the seat data stays until setSeatData() or clearAvatar() changes it.
void Avatar::updateForNewTable() {
    setState(State::Join);
    _nameTxt->setText({});
    _balanceTxt->setText({});
}

void Avatar::updateUserDetails() {
    _nameTxt->setText(_seatData ? shortened(_seatData->id, 11, 8) : "");
    // Set before the early return, so that the timer of a seat just vacated no longer counts as
    // the player's own.
    _timerComp->isPlayer = isCurrentUser();
    if (!_seatData)
        return;

    const model::TableConfigVO& config = game().tableConfigVO;
    if (msgModel->isMultiWinnerTourney) {
        updateTourneyRanks();
    } else if (config.isPointsTable()) {
        // The table's seat list may be newer than the copy held here, which serves when the list
        // lacks the player.
        const model::SeatDetailVO* latest = game().seatsVO.find(_seatData->id);
        _balanceTxt->setText(shortAmountText((latest ? *latest : *_seatData).lockedAmount.amount));
    } else {
        // A score of 0 is shown as the initial points: with 201 of them, 0 gives "201" and 45
        // gives "45". A negative initial value gives "0".
        const int score = model::QVAppModel::getPlayerScore(_seatData->id, *msgModel);
        _balanceTxt->setText(std::to_string(score == 0 ? std::max(config.initialPlayerPoints, 0) : score));
    }
}

void Avatar::updateTourneyRanks() {
    if (!_seatData || !msgModel->tourneyVO)
        return;
    const auto& ranks = msgModel->tourneyVO->playersRankDic;
    // Chips of 1500 at rank 3 read "1500 (3)". A player without an entry keeps the text they had.
    if (const auto entry = ranks.find(_seatData->accountId); entry != ranks.end())
        _balanceTxt->setText(fmt::format("{} ({})", entry->second.chips, entry->second.rank));
}

void Avatar::showActive(bool isActive) {
    // The player's own texts stay white even in their turn.
    const platform::Color color = isActive && !isCurrentUser()
                                      ? ThemeProps::getThemeColor(ThemeProps::PRIMARY_COLOR)
                                      : ThemeProps::WHITE_COLOR;
    _nameTxt->setColor(color);
    _balanceTxt->setColor(color);
    // The seat with client number 0 gets no glow, though its countdown runs like the others.
    _highlightBg_L->setVisible(isActive && _seatData && _seatData->clientSeatNumber != 0);
    if (isActive)
        startTurnCountdown();
    else
        _timerComp->stopCountDown();
}

void Avatar::startTurnCountdown() {
    // Outside tournaments, 12 seconds more than EXTRA split into 12 of normal time and the full
    // EXTRA. With 3 seconds less than EXTRA, the normal time is 0 and EXTRA - 3 remain. A time
    // already past gives 0 for both.
    constexpr int EXTRA = AvatarTimerComp::EXTRA_SECONDS;
    // The server's time, less what has passed since it said so: the turn may be told after its state.
    const auto& state = game().stateVO;
    // With 30 seconds told and 2.6 gone since they were received, 27.4 are left, which rounds to
    // 27.
    const double secondsSaid =
        state.remainingTime - (platform::Clock::current().elapsed() - state.receivedAt).count();
    const int seconds = core::toInt32(core::roundHalfUp(secondsSaid));
    // Outside tournaments the server's time includes the extra time, so its last seconds are the extra
    // time's.
    if (msgModel->isMultiWinnerTourney)
        _timerComp->startCountDown(seconds);
    else
        _timerComp->startCountDown(std::max(seconds, EXTRA) - EXTRA, std::clamp(seconds, 0, EXTRA));
}

void Avatar::clearAvatar() {
    // The data goes first, so that showActive() and the timer already see an empty seat.
    setSeatData(std::nullopt);
    showActive(false);
    _placeIndicator->setVisible(false);
    // A notice still running would otherwise end later, set the flag again and keep the next one
    // from being shown.
    _placeDelay.cancel();
    _isPlaceNotified = false;
}

} // namespace rummy::table
