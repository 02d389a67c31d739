/*
 * Builds the lobby's top bar from groups, each a caption over a figure, and hands out the figures'
 * labels so that later updates only set texts. Which balances show, where they stand and which
 * buttons they get is settled once in createView(), by platform and build. Later, updateView()
 * reads the balances and updatePlayersCount() the model's count, while reposition() moves only
 * what depends on the screen's width. Button taps leave as events for others to handle.
 */
#include "lobby/list/LobbyGameListHeader.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "lobby/Balances.h"
#include "lobby/Widgets.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using core::Global;
using model::AppUIEvent;
using platform::TouchEvent;
using ui::ThemeProps;

namespace {

constexpr double HEIGHT = core::GameProps::TOPBAR_HEIGHT;
constexpr double GROUP_HEIGHT = 56;
constexpr double BALANCE_WIDTH = 200;
constexpr double BUTTON_WIDTH = 56;
constexpr double PLAYERS_WIDTH = 90;
constexpr double FIRST_BALANCE_X = 92;
// 92 + 200 + 16 = 308.
constexpr double SECOND_BALANCE_X = FIRST_BALANCE_X + BALANCE_WIDTH + 16;

} // namespace

void LobbyGameListHeader::createView() {
    listen(addIconButton(*this, "menu", {Global::PADDING + 26, HEIGHT / 2}), TouchEvent::TAP,
           [this] { dispatch(AppUIEvent::LOBBY_LIST_HEADER_CLICKED, MENU_BUTTON); });

    // Without a button, as on iOS, the caption and figure may use the plate's whole width.
    _cash = addBalance(Global::isIos() ? "Real Chips" : "Cash Chips", FIRST_BALANCE_X, !Global::isIos());
    if (!Global::isIos())
        addBalanceButton(_cash, "plus_big", AppUIEvent::SHOW_CASHIER);
    // Hidden rather than left out, because updateView() sets its figure in every build.
    _cash.sprite->setVisible(!Global::isChipBuild());

    // In the chip build this balance moves from 308 to 92, the place of the hidden one.
    _playChips = addBalance("Play Chips", Global::isChipBuild() ? FIRST_BALANCE_X : SECOND_BALANCE_X, true);
    addBalanceButton(_playChips, "refresh", AppUIEvent::REFILL_PROMO_CHIPS);

    _players = addGroup("Players", PLAYERS_WIDTH);
    _divider = &addChild(getFLRectSprite(1, 2, ThemeProps::getThemeColor(ThemeProps::SUBTABBG_COLOR)));
    _divider->setPosition(Global::PADDING, HEIGHT);
    // Must follow the making of the players' group and the divider, since it moves both.
    reposition();
    updateView();
    // The first answer usually comes while the assets are still loading.
    if (model::QVAppModel::getInstance().playersCount > 0)
        updatePlayersCount();
}

// The returned pointers only refer to the sprite and label; the display tree holds them. The
// caption fills y 3 to 25 and the figure 25 to 53 of the group's 56.
LobbyGameListHeader::Group LobbyGameListHeader::addGroup(const std::string& caption, double width) {
    auto& sprite = add<Sprite>();
    sprite.setY((HEIGHT - GROUP_HEIGHT) / 2);
    addText(sprite, ui::textStyle("ListComp.HeaderText", caption), {0, 3, width, 22});

    TextPropVO style = ui::textStyle("ListComp.HeaderText");
    style.fontColor = ThemeProps::getThemeColor(ThemeProps::PRIMARY_COLOR);
    style.fontSize = 20;
    style.bold = true;
    return {&sprite, &addText(sprite, style, {0, 25, width, 28})};
}

LobbyGameListHeader::Group LobbyGameListHeader::addBalance(const std::string& caption, double x,
                                                           bool hasButton) {
    // A button takes 56 of the plate's 200, which leaves 144 for the texts.
    const Group group = addGroup(caption, BALANCE_WIDTH - (hasButton ? BUTTON_WIDTH : 0));
    group.sprite->setX(x);
    auto plate = getRoundedRect(BALANCE_WIDTH, GROUP_HEIGHT, ThemeProps::WHITE_COLOR, "roundedPanel");
    // addGroup() has already added the texts, so the plate goes in at index 0 to lie behind them.
    group.sprite->addChildAt(std::move(plate), 0).setAlpha(0.1);
    return group;
}

void LobbyGameListHeader::addBalanceButton(const Group& group, std::string_view icon,
                                           const platform::Event<>& request) {
    // The position is within the group, where the button's place is centred at 200 - 28 = 172
    // across and 28 down.
    Button& button =
        addIconButton(*group.sprite, icon, {BALANCE_WIDTH - BUTTON_WIDTH / 2, GROUP_HEIGHT / 2}, 0.85);
    listen(button, TouchEvent::TAP, [this, request] { dispatch(request); });
}

void LobbyGameListHeader::reposition() {
    _players.sprite->setX(Global::fullWidth() - Global::PADDING - PLAYERS_WIDTH);
    _divider->setWidth(contentWidth());
}

void LobbyGameListHeader::updateView() {
    // With no balances to read yet, the texts of an empty Balances are shown.
    const Balances balances = Balances::current().value_or(Balances{});
    _cash.figure->setText(balances.cash);
    _playChips.figure->setText(balances.playChips);
}

void LobbyGameListHeader::updatePlayersCount() {
    _players.figure->setText(std::to_string(model::QVAppModel::getInstance().playersCount));
}

} // namespace rummy::lobby
