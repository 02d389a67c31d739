/*
 * Runs the band that slides down from the title bar. createView makes the entries and leaves the
 * band hidden at y 0; show lays them out, reads the sound setting afresh and slides the band down
 * below the bar. A tap on one of the three buttons closes the band and raises the same event as
 * the title bar's buttons. The network indicator only displays a state.
 */
#include "screens/views/GameSubMenu.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "model/events/AppUIEvent.h"
#include "screens/views/NetworkStatus.h"
#include "screens/views/TitleButton.h"
#include "ui/QVRummySoundManager.h"
#include "ui/ThemeProps.h"

namespace rummy::screens {

using core::GameProps;
using core::Global;

namespace {

constexpr double BAND_HEIGHT = 80;
constexpr double BUTTON_GAP = 100;

} // namespace

void GameSubMenu::createView() {
    _buttonContainer = &add<Sprite>();
    // The width of 1 is a placeholder that layOut replaces before the band is seen.
    _band = &_buttonContainer->addChild(getFLRectSprite(1, BAND_HEIGHT, ui::ThemeProps::BLACK_COLOR));
    _scoreBtn = &_buttonContainer->addChild(getNewAppUISingleStateButton("scoreboard"));
    _lastHandBtn = &_buttonContainer->addChild(getNewAppUISingleStateButton("Lasthand"));
    _soundBtn = &_buttonContainer->addChild(getNewUISingleStateToggleButton("soundOff"));
    _soundBtn->setDefaultSkin(getNewAppUIImage("soundOn"));
    _netIndicator = &_buttonContainer->add<NetworkStatus>();

    raiseOnTap(*_scoreBtn, TitleButton::SCOREBOARD);
    raiseOnTap(*_lastHandBtn, TitleButton::LAST_HAND);
    raiseOnTap(*_soundBtn, TitleButton::SOUND);
    hide();
}

void GameSubMenu::raiseOnTap(Button& button, int id) {
    button.setTouchMargin(Global::PADDING);
    listen(button, platform::TouchEvent::TAP, [this, id] {
        // Closed before the event goes out, so that a listener which opens the band again is not
        // undone.
        hide();
        dispatch(model::AppUIEvent::TITLE_BUTTON_CLICKED, id);
    });
}

void GameSubMenu::layOut() {
    _band->setWidth(Global::fullWidth());

    // A hidden entry keeps its slot.
    const std::array<DisplayObject*, 4> entries{_scoreBtn, _lastHandBtn, _soundBtn, _netIndicator};
    const double step = _scoreBtn->width() + BUTTON_GAP;
    // The last gap is added back, since four steps count one gap too many. With a width of 1000
    // and buttons 50 wide the step is 150, so the entries start at 250, 400, 550 and 700 and the
    // row ends at 750. The scoreboard's width stands for that of the others.
    double x = (Global::fullWidth() - step * entries.size() + BUTTON_GAP) / 2;
    for (DisplayObject* entry : entries) {
        entry->setPosition(x, Global::PADDING);
        x += step;
    }
}

void GameSubMenu::show() {
    // Done at each opening, because the band does not follow changes of orientation by itself.
    layOut();
    _soundBtn->setSelected(ui::QVRummySoundManager::getInstance().isMusicOn);
    setVisible(true);
    _buttonContainer->animate({.y = GameProps::TOPBAR_HEIGHT,
                               .duration = GameProps::ANIMATION_DURATION,
                               .easing = platform::Easing::QuintOut});
}

void GameSubMenu::hide() {
    setVisible(false);
    // A slide still under way would otherwise go on moving the container after it is put back to
    // 0, where the next show starts from.
    _buttonContainer->cancelTweens();
    _buttonContainer->setY(0);
}

void GameSubMenu::updateNetstatus(bool isOnline) {
    _netIndicator->setNetworkStatus(isOnline);
}

void GameSubMenu::showGameSummaryBtn(bool visible) {
    updateScoreBtn(visible);
    updateGameSummaryBtn(visible);
}

} // namespace rummy::screens
