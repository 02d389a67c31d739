#pragma once

#include "ui/QVSprite.h"

namespace rummy::ui {

class Shade;

/// Keeps the player from touching the screen while a server is awaited, and after a while offers to cancel.
/// Hidden until it is first shown, and only built then: most starts and tables never need it.
class WaitingOverlay : public QVSprite {
public:
    /// Closes the overlay.
    virtual void destroy() = 0;
    /// Lays it out for the current canvas.
    virtual void onOrientationChange();
    /// Each show holds the player's touches until told otherwise. A notice that lets them through has nothing
    /// to cancel, and shows no Cancel.
    void holdTouches(bool holds);

protected:
    virtual void createView() = 0;
    void createParts(double shadeAlpha, const TextPropVO& messageStyle);
    void showMessage(const std::string& message, bool offersCancel);

    Shade* _shade = nullptr;
    Label* _message = nullptr;
    Button* _cancel = nullptr;

private:
    void onAddedToStage() final;

    /// Cancel's delay has passed.
    bool _isCancelDue = false;
};

/// Dims the canvas under a large message while a table is being opened.
class QVWaitingComp : public WaitingOverlay {
public:
    void showWaitingScreen(const std::string& message) { showMessage(message, true); }
    /// Raises `AppUIEvent::WAITING_CLOSED`, which merely hiding the overlay does not.
    void destroy() override;
    void onOrientationChange() override;

private:
    void createView() override;

    Sprite* _band = nullptr;
};

/// Only blocks touches at first, and shows its message on a band if the wait lasts a second.
class QVMessageWaitingComp : public WaitingOverlay {
public:
    /// Where the band lies. Two notices can be up at once (a table's lost connection, and the app's wait for
    /// the lobby or for a move), and each must stay readable.
    enum class Place { Centre, AboveCentre };

    explicit QVMessageWaitingComp(Place place = Place::Centre) : _place(place) {}

    void showWaitingScreen(const std::string& message, bool hideCancel = false);
    void destroy() override;
    void onOrientationChange() override;

private:
    void createView() override;
    void showBand(bool visible);

    Place _place;
    Sprite* _band = nullptr;
    platform::Slot _bandDelay;
};

} // namespace rummy::ui
