#pragma once

#include "ui/QVViewComp.h"

namespace rummy::screens {

class NetworkStatus;

/// The band that drops down from a table's title bar: scoreboard, last hand, sound and the network indicator.
class GameSubMenu : public ui::QVViewComp {
public:
    void show();
    void hide();

    void updateNetstatus(bool isOnline);
    void updateScoreBtn(bool visible) { _scoreBtn->setVisible(visible); }
    void updateGameSummaryBtn(bool visible) { _lastHandBtn->setVisible(visible); }
    /// Both of the above.
    void showGameSummaryBtn(bool visible);

private:
    void createView() override;
    void layOut();
    void raiseOnTap(Button& button, int id);

    Sprite* _buttonContainer = nullptr;
    Sprite* _band = nullptr;
    Button* _scoreBtn = nullptr;
    Button* _lastHandBtn = nullptr;
    ToggleButton* _soundBtn = nullptr;
    NetworkStatus* _netIndicator = nullptr;
};

} // namespace rummy::screens
