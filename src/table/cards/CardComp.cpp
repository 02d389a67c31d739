/*
 * Shows one card as a face with an optional badge, both held in one layer. Once the card stands
 * still, that layer is hidden and a single backdrop drawn from the same pictures takes its place,
 * to be redrawn whenever the badge changes.
 */
#include "table/cards/CardComp.h"

#include "platform/display/Backdrop.h"
#include "ui/ThemeProps.h"

namespace rummy::table {
namespace {

using rules::CardId;

constexpr double BADGE_SCALE = 0.8;
constexpr double BADGE_INSET = 2;
/// A tint darkens as a half-transparent black cover would, and keeps the card's round corners.
constexpr platform::Color HALF_DARK = 0x808080;

platform::Texture pictureOf(const CardId& card) {
    const bool hasPicture = card.isValid() || card == CardId::back();
    return hasPicture ? ui::QVSprite::getNewAppUITexture(card.text()) : platform::Texture();
}

} // namespace

CardComp::CardComp(CardId card, double scale)
    : _cardValue(card.isEmpty() ? CardId::back() : std::move(card)), _pictures(add<Sprite>()),
      _face(_pictures.add<Image>(pictureOf(_cardValue))) {
    _face.setScale(scale);
}

void CardComp::showJokerBadge(bool isShown) {
    // The badge is made on first need and afterwards only shown or hidden.
    if (isShown && !_badge) {
        _badge = &_pictures.addChild(getNewAppUIImage("jokersmall"));
        // The badge shrinks with small cards but does not grow with large ones: a face at 0.5
        // gives 0.4, one at 1.15 still gives 0.8.
        _badge->setScale(BADGE_SCALE * std::min(_face.scaleX(), 1.0));
        _badge->setPosition(BADGE_INSET, _face.height() / 2);
        _badge->setTouchable(false);
    }
    if (_badge)
        _badge->setVisible(isShown);
    if (_still)
        drawStill();
}

void CardComp::standStill() {
    _pictures.setVisible(false);
    drawStill();
}

void CardComp::drawStill() {
    if (_still)
        std::exchange(_still, nullptr)->removeFromParent();
    // The backdrop is added beside the hidden layer, not inside it, or it would be hidden too.
    _still = &add<platform::Backdrop>();
    for (const Image* picture : {&_face, _badge})
        if (picture && picture->isVisible())
            _still->add(picture->texture(), picture->bounds());
}

void CardComp::showFaded(bool isFaded) {
    setTint(*this, isFaded ? HALF_DARK : ui::ThemeProps::WHITE_COLOR);
}

} // namespace rummy::table
