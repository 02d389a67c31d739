#include "table/cards/DeckCutComp.h"

#include "core/Formatter.h"
#include "core/Numbers.h"
#include "model/GameMessageModel.h"
#include "model/events/GameUIEvent.h"
#include "platform/display/Backdrop.h"
#include "platform/display/Touch.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

#include <algorithm>

namespace rummy::table {
namespace {

using platform::Point;
using platform::TouchEvent;

constexpr Point TIMER_POSITION{-14, 50};
constexpr double RING_DEGREES_PER_FRAME = 1.5;

constexpr Point HAND_REST{180, 90};
constexpr double HAND_LOW_Y = 145;
constexpr auto HAND_BOB = 1s;

constexpr Point TEXT_POSITION{-123, 195};
/// The Skip area lies over the last word of the text, this far from the width of its box.
constexpr double SKIP_INSET = 360;
constexpr double SKIP_Y = 205;
constexpr platform::Size SKIP_SIZE{70, 60};
constexpr platform::Rect SKIP_UNDERLINE{5, 40, 50, 2};

constexpr Point BOTTOM_CARD{140, 83};
constexpr double CARD_THICKNESS = 0.6;
/// No table uses more, and a higher stack would not fit.
constexpr int MOST_PACKS_DRAWN = 4;
constexpr int PACK_WITH_JOKER = rules::CARDS_PER_PACK + 1;

constexpr double CUT_SPREAD = 60;
constexpr double ONE_PACK_LIFT = 16;
constexpr double FULL_LIFT = 32;
constexpr auto CUT_STEP = 500ms;

platform::Rect cardPlace(int index, platform::Size card) {
    return {BOTTOM_CARD.x, BOTTOM_CARD.y - CARD_THICKNESS * index, card.width, card.height};
}

int deckSize(const model::TableConfigVO& config) {
    const int packSize = config.jokerType == "normal" ? PACK_WITH_JOKER : rules::CARDS_PER_PACK;
    return std::clamp(config.noOfPacks, 0, MOST_PACKS_DRAWN) * packSize;
}

/// The last card of the first and of the second pack is no place to cut; the one below it is.
int cutIndexOf(int cardIndex) {
    const bool endsPack = cardIndex == PACK_WITH_JOKER - 1 || cardIndex == 2 * PACK_WITH_JOKER - 1;
    return endsPack ? cardIndex - 1 : cardIndex;
}

} // namespace

void DeckCutTimer::createView() {
    _ring = &addChild(getNewAppUIImage("timerbg"));
    _ring->setPosition(_ring->localBounds().center());
    _ring->centerPivot();
    _timerTxt = &addChild(getLabel(ui::textStyle("Deckcut.LabelTxt")));
    stopCountDown();
}

void DeckCutTimer::startTimer(int seconds) {
    stopCountDown();
    if (seconds <= 0)
        return;
    _timerTxt->setText(std::to_string(seconds));
    _turning =
        everyFrame([this] { _ring->setRotation(_ring->rotation() + deg2rad(RING_DEGREES_PER_FRAME)); });
    _countdown = repeat(
        1s, seconds, [this, seconds](int step) { _timerTxt->setText(std::to_string(seconds - step)); },
        [this] { _turning.cancel(); });
}

void DeckCutTimer::stopCountDown() {
    _countdown.cancel();
    _turning.cancel();
    _timerTxt->setText("0");
}

void DeckCutComp::createView() {
    _timer = &add<DeckCutTimer>();
    _timer->setPosition(TIMER_POSITION);
    _infoTxt = &addChild(getLabel(ui::textStyle("Deckcut.MsgTxt")));
    _infoTxt->setPosition(TEXT_POSITION);

    _skipBtn = &addChild(getTransparentButton(SKIP_SIZE.width, SKIP_SIZE.height));
    _skipBtn->setName("Skip");
    _skipBtn->setPosition(_infoTxt->width() - SKIP_INSET, SKIP_Y);
    _skipBtn
        ->addChild(getFLRectSprite(SKIP_UNDERLINE.width, SKIP_UNDERLINE.height, ui::ThemeProps::WHITE_COLOR))
        .setPosition(SKIP_UNDERLINE.x, SKIP_UNDERLINE.y);
    listen(*_skipBtn, TouchEvent::TAP, [this] { requestCut(std::nullopt); });

    _handIcon = &addChild(getNewAppUIImage("handsymbol"));
    _handIcon->setTouchable(false);
    hideComp();
}

void DeckCutComp::showDeckCut(bool isCutter) {
    hideComp();
    _isRequestSent = false;
    buildDeck(isCutter);

    const auto& game = msgModel->game();
    _infoTxt->setText(isCutter ? "Please cut the deck or Skip"
                               : core::Formatter::parseTickerMessage(ui::langText("DeckcutOtherPlayer"),
                                                                     {game.dealerVO.cutPlayerId}));
    _skipBtn->setVisible(isCutter);
    _timer->startTimer(core::toInt32(game.stateVO.remainingTime));
    if (isCutter)
        bobHand();
    setVisible(true);
}

void DeckCutComp::buildDeck(bool isCutter) {
    _bottomSprite = &_container->add<Sprite>();
    _topSprite = &_container->add<Sprite>();
    _deckSize = deckSize(msgModel->game().tableConfigVO);
    auto& stack = addStack(*_bottomSprite, 0, _deckSize);
    if (!isCutter)
        return;
    listen(stack, TouchEvent::TOUCH, [this, &stack](const platform::Touch& touch) {
        if (touch.phase == platform::TouchPhase::Began)
            _touchedCard = cardAt(stack.globalToLocal(touch.stagePoint));
    });
    // A cut at the bottom card would leave the deck as it is.
    listen(stack, TouchEvent::TAP, [this] {
        if (_touchedCard && *_touchedCard > 0)
            requestCut(cutIndexOf(*_touchedCard));
    });
}

/// Each card of the stack lies a little higher than the one below it. Drawn as one picture, the stack costs a
/// frame no more than one card does, where a hundred cards would each be blended again wherever the ring or
/// the hand moves over them.
platform::Backdrop& DeckCutComp::addStack(Sprite& layer, int first, int end) {
    auto& stack = layer.add<platform::Backdrop>();
    const platform::Texture back = getNewAppUITexture("back_perspective");
    for (int index = first; index < end; ++index)
        stack.add(back, cardPlace(index, back.size()));
    return stack;
}

/// The topmost card whose place holds the point, which is in the stack's own points.
std::optional<int> DeckCutComp::cardAt(Point point) const {
    const platform::Size card = getNewAppUITexture("back_perspective").size();
    for (int index = _deckSize - 1; index >= 0; --index)
        if (cardPlace(index, card).contains(point))
            return index;
    return std::nullopt;
}

void DeckCutComp::bobHand() {
    _handIcon->setVisible(true);
    _handIcon->animate(
        {.y = HAND_LOW_Y, .duration = HAND_BOB, .repeats = 1, .yoyo = true, .onComplete = [this] {
             bobHand();
         }});
}

void DeckCutComp::stopHand() {
    _handIcon->cancelTweens();
    _handIcon->setPosition(HAND_REST);
    _handIcon->setVisible(false);
}

void DeckCutComp::requestCut(std::optional<int> cardIndex) {
    if (!std::exchange(_isRequestSent, true))
        dispatch(model::GameUIEvent::DECK_CUT_CLICKED, cardIndex);
}

void DeckCutComp::showCutAnimation() {
    if (_deckSize == 0)
        return;
    // The server cuts for a player who is too slow, and then takes no cut of theirs.
    _isRequestSent = true;
    stopHand();
    const int cutIndex = std::clamp(msgModel->game().deckCutVO.cardIndex, 0, _deckSize);
    _bottomSprite->removeChildren();
    addStack(*_bottomSprite, 0, cutIndex);
    addStack(*_topSprite, cutIndex, _deckSize);

    const double lift = _deckSize == PACK_WITH_JOKER ? ONE_PACK_LIFT : FULL_LIFT;
    moveLayers({CUT_SPREAD, 0}, [this, lift] {
        moveLayers({CUT_SPREAD, lift}, [this, lift] {
            _bottomSprite->bringToFront();
            moveLayers({0, lift}, {});
        });
    });
}

/// The lower layer mirrors the upper one's move.
void DeckCutComp::moveLayers(Point upperOffset, platform::Callback then) {
    _topSprite->animate({.x = upperOffset.x, .y = upperOffset.y, .duration = CUT_STEP});
    _bottomSprite->animate(
        {.x = -upperOffset.x, .y = -upperOffset.y, .duration = CUT_STEP, .onComplete = then});
}

void DeckCutComp::hideComp() {
    stopHand();
    _deckSize = 0;
    _bottomSprite = _topSprite = nullptr;
    _container->removeChildren();
    _timer->stopCountDown();
    setVisible(false);
}

} // namespace rummy::table
