/*
 * Builds the title bar's buttons and passes their taps on as one event that carries the button's
 * id. The switch for the sub menu is the exception: it opens or closes the band itself. createView
 * makes the children, sets the state for no open table and then calls onOrientationChange, which
 * gives the buttons their places. What concerns the score, the last hand or the network is handed
 * to the sub menu.
 */
#include "screens/views/AppTitleBar.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "model/events/AppUIEvent.h"
#include "screens/views/TitleButton.h"

namespace rummy::screens {

using core::Global;
using platform::TouchEvent;

namespace {

constexpr double ARROW_MARGIN = 4;

double middleOfBar(const platform::DisplayObject& button) {
    return (core::GameProps::TOPBAR_HEIGHT - button.height()) / 2;
}

} // namespace

void AppTitleBar::createView() {
    // Added before the buttons, so that the band slides out from behind them.
    _subMenu = &add<GameSubMenu>();
    _menu = &addButton("menu", TitleButton::MENU);
    _subMenuSwitch = &addButton("sortMenu");
    listen(*_subMenuSwitch, TouchEvent::TAP,
           [this] { _subMenu->isVisible() ? _subMenu->hide() : _subMenu->show(); });
    _close = &addButton("leavetable", TitleButton::LEAVE_TABLE);
    _refresh = &addButton("refresh", TitleButton::REFRESH);
    _leftArrow = &addButton("gameNavigationIcon", TitleButton::SWITCH_TABLE);
    _rightArrow = &addButton("gameNavigationIcon", TitleButton::SWITCH_TABLE);
    // Mirrored about its own x, the arrow extends to the left of it. That is why it is placed at
    // the right edge less the margin, without taking off its width.
    _rightArrow->setScaleX(-1);

    updateGameNavigation(-1);
    setIsGame(false);
    onOrientationChange();
}

platform::Button& AppTitleBar::addButton(std::string_view picture) {
    Button& button = addChild(getNewAppUIButton(picture));
    button.setTouchMargin(Global::PADDING / 2);
    return button;
}

platform::Button& AppTitleBar::addButton(std::string_view picture, int id) {
    Button& button = addButton(picture);
    listen(button, TouchEvent::TAP, [this, id] { dispatch(model::AppUIEvent::TITLE_BUTTON_CLICKED, id); });
    return button;
}

void AppTitleBar::onOrientationChange() {
    _menu->setPosition(Global::PADDING, middleOfBar(*_menu));
    // Runs from the right edge inwards. With a width of 1000, a padding of 10 and buttons 50 wide,
    // the three stand at 940, 880 and 820. A hidden refresh button keeps its place, as it comes
    // last and moves no other.
    double x = Global::fullWidth();
    for (Button* button : {_subMenuSwitch, _close, _refresh}) {
        x -= Global::PADDING + button->width();
        button->setPosition(x, middleOfBar(*button));
    }

    const double y = (Global::fullHeight() - _leftArrow->height()) / 2;
    _leftArrow->setPosition(ARROW_MARGIN, y);
    _rightArrow->setPosition(Global::fullWidth() - ARROW_MARGIN, y);
}

void AppTitleBar::setIsGame(bool isGame) {
    _isGame = isGame;
    // The indicator starts from online again whenever the bar changes between table and no table.
    updateNetIdentifier(true);
    setCloseButtonState(isGame);
}

void AppTitleBar::setCloseButtonState(bool enabled) {
    _close->setEnabled(enabled);
    _close->setAlpha(enabled ? 1 : 0.5);
}

platform::DisplayObject* AppTitleBar::hitTestInside(platform::Point point) {
    // Null means that nothing here was hit, which covers the sub menu too, as it is a child of the
    // bar. With no question set, touches are tested as usual.
    return _question && _question->isShowing() ? nullptr : QVViewComp::hitTestInside(point);
}

void AppTitleBar::updateGameNavigation(int index) {
    // Index 0 shows the right arrow, -1 shows neither, and any other index shows the left one.
    _rightArrow->setVisible(index == 0);
    _leftArrow->setVisible(index != 0 && index != -1);
}

void AppTitleBar::showScoreBoard() {
    _subMenu->updateScoreBtn(true);
    updateNetIdentifier(true);
}

} // namespace rummy::screens
