/*
 * Draws a titled panel with a close button and a sideways strip of small card faces, one for each
 * discard in a player's history. The frame is built once and starts hidden. `show` refills the
 * strip from the game record for the player in `alias`, so `alias` must be set before the call,
 * and discards recorded while the panel is open appear only at the next `show`.
 */
#include "table/cards/UserDiscardSummaryComp.h"

#include "model/GameMessageModel.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/DropShadow.h"
#include "platform/display/Touch.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::table {
namespace {

using ui::QVSprite;
using ui::ThemeProps;

constexpr auto TITLE_STYLE = "DiscardSummaryTab.TitleText";
constexpr double HEADER_HEIGHT = 35;
constexpr double CLOSE_SCALE = 0.7;
constexpr double CROSS_SIZE = 24;

constexpr platform::Point FIRST_CARD{20, 4};
constexpr double CARD_STEP = 50;
constexpr double STAR_X = 22;

/// One discard as a small card face.
class DiscardCardComp : public QVSprite {
public:
    explicit DiscardCardComp(const model::DiscardSummaryCardItemVO& discard) {
        // An invalid card leaves an empty sprite, which still takes up its step in the strip.
        if (!discard.card.isValid())
            return;
        addChild(getNewAppUIImage("s" + discard.card.text()));
        if (discard.isPicked) {
            auto& star = addChild(getNewAppUIImage("staricon"));
            setTint(star, ThemeProps::RED_COLOR);
            star.setX(STAR_X);
        }
    }
};

} // namespace

void UserDiscardSummaryComp::createView() {
    add<platform::DropShadow>(platform::Rect{0, 0, SIZE.width, SIZE.height});
    addChild(getRoundedRect(SIZE.width, SIZE.height, ThemeProps::WHITE_COLOR));
    auto& header = add<Sprite>();
    header.addChild(getRoundedRect(SIZE.width, SIZE.height, ThemeProps::JOIN_BUTTON_COLOR));
    // The header is a rounded rectangle as large as the panel, cut off at 35, so its top corners
    // follow the panel's and its lower edge is straight.
    header.setClip(platform::Size{SIZE.width, HEADER_HEIGHT});

    const auto titlePlace = ui::layoutAt("UI.GameScreen.GameComponents.DiscardSummaryComp.Title");
    _title = &addChild(getLabel(ui::textStyle(TITLE_STYLE)));
    _title->setPosition(titlePlace.number("px"), titlePlace.number("py"));

    _strip = &add<platform::ScrollContainer>(platform::Size{SIZE.width, SIZE.height - HEADER_HEIGHT},
                                             platform::Direction::Horizontal);
    _strip->setY(HEADER_HEIGHT);
    _strip->setThumb(getNewAppUIImage("scrollbtn_hor"));

    // The cross is cut out of its disc, and would otherwise show half the header and half the felt.
    auto& backing = addChild(getRoundedRect(CROSS_SIZE, CROSS_SIZE, ThemeProps::BLACK_COLOR));
    backing.centerPivot();
    auto& close = addChild(getNewAppUISingleStateButton("Close"));
    close.setScale(CLOSE_SCALE);
    close.setPosition(SIZE.width - close.width(), -close.height() / 2);
    // Read after the button has been scaled and placed, since both change its bounds.
    backing.setPosition(close.bounds().center());
    listen(close, platform::TouchEvent::TAP, [this] { hide(); });
    hide();
}

void UserDiscardSummaryComp::show() {
    setVisible(true);
    _title->setText(ui::textStyle(TITLE_STYLE).text + " - " + alias);
    _strip->content().removeChildren();

    platform::Point place = FIRST_CARD;
    const auto& histories = msgModel->game().discardSummaryVO.discardsList;
    // A player without a history gets an empty strip under the title.
    if (const auto history = histories.find(alias); history != histories.end())
        for (const auto& discard : history->second) {
            _strip->content().add<DiscardCardComp>(discard).setPosition(place);
            place.x += CARD_STEP;
        }
    // `place.x` is now one step past the last card, and the left margin is repeated on the right.
    // Six discards give 20 + 6 * 50 + 20 = 340, wider than the panel's 300, while three give 190
    // and fit.
    _strip->setContentLength(place.x + FIRST_CARD.x);
    _strip->contentChanged();
}

} // namespace rummy::table
