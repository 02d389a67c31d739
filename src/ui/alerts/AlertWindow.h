#pragma once

#include "model/view/ButtonVO.h"
#include "ui/QVViewComp.h"

namespace rummy::ui {

class AlertButton;
class GenericPopBg;
class Shade;

/// A modal message with up to two buttons. It decides nothing: its owner fills it, shows it and is called
/// back. A button closes it after its action, so an action that fills the same window again must do so
/// `later`.
class AlertWindow : public QVViewComp {
public:
    /// Fills a window that has been built, without showing it. Without a title the header keeps the layout's.
    virtual void update(const std::string& message, const std::vector<model::ButtonVO>& buttons = {},
                        const std::string& title = {});
    virtual void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// Centres it on the canvas as that is now.
    virtual void layOut();

    const std::string& messageStr() const { return _messageStr; }

protected:
    void createView() override;
    void onOrientationChange() override { layOut(); }

    void createFrame(double width, double height, std::string title);
    void createButtons();
    void setButtons(const std::vector<model::ButtonVO>& buttons);
    void placeButtons(double centerX, double y);

    Shade* _shade = nullptr;
    GenericPopBg* _panel = nullptr;
    Label* _message = nullptr;
    std::string _messageStr;

private:
    AlertButton* _left = nullptr;
    AlertButton* _right = nullptr;
    AlertButton* _single = nullptr;
    platform::Slot _autoHide;
};

/// An alert whose message counts down: each "xxx" in it reads as the minutes and seconds that are left.
class TourneyAlert : public AlertWindow {
public:
    void update(const std::string& message, const std::vector<model::ButtonVO>& buttons = {},
                const std::string& title = {}) override;
    void showTourneyTimerAlert(const std::string& text, double secondsLeft, double secondsElapsed);

private:
    void showRemaining(int seconds);

    platform::Slot _countdown;
};

} // namespace rummy::ui
