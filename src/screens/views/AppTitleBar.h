#pragma once

#include "screens/views/GameSubMenu.h"

namespace rummy::screens {

/// The bar across the top of a table. Its buttons, and those of its sub menu, raise
/// `AppUIEvent::TITLE_BUTTON_CLICKED` with a `TitleButton` id.
class AppTitleBar : public ui::QVViewComp {
public:
    /// Whether the bar serves an open table; only then can the table be left.
    bool isGame() const { return _isGame; }
    void setIsGame(bool isGame);
    void setCloseButtonState(bool enabled);
    void showRefreshIcon() { _refresh->setVisible(true); }
    void hideRefreshIcon() { _refresh->setVisible(false); }
    /// Shows the arrow that leads away from the table at this index; -1 shows none.
    void updateGameNavigation(int index);

    void showScoreBoard();
    void hideScoreBoard() { _subMenu->updateScoreBtn(false); }
    void hideGameSummaryBtn(bool visible) { _subMenu->showGameSummaryBtn(visible); }
    void updateGameSummaryBtn(bool visible) { _subMenu->updateGameSummaryBtn(visible); }
    void updateNetIdentifier(bool isOnline) { _subMenu->updateNetstatus(isOnline); }
    void hideSubMenu() { _subMenu->hide(); }
    /// While the table's question shows, the bar takes no touches: what is asked is answered first.
    void holdBehind(platform::Ref<const platform::DisplayObject> question) { _question = question; }

protected:
    platform::DisplayObject* hitTestInside(platform::Point point) override;

private:
    void createView() override;
    void onOrientationChange() override;
    Button& addButton(std::string_view picture);
    Button& addButton(std::string_view picture, int id);

    GameSubMenu* _subMenu = nullptr;
    Button* _menu = nullptr;
    Button* _subMenuSwitch = nullptr;
    Button* _close = nullptr;
    Button* _refresh = nullptr;
    Button* _leftArrow = nullptr;
    Button* _rightArrow = nullptr;
    bool _isGame = false;
    platform::Ref<const platform::DisplayObject> _question;
};

} // namespace rummy::screens
