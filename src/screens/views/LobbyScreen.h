#pragma once

#include "ui/QVViewScreen.h"

namespace rummy::screens {

/// The frame of the lobby. It reads the lobby's configuration into the model, hosts the lobby's views, and
/// keeps them covered until the session is known to be valid.
///
/// It alone tells the components that the canvas has turned, so it stays on the router for the whole run.
class LobbyScreen : public ui::QVViewScreen {
public:
    /// Covers or frees the lobby, as the session stands.
    void validateInvisableBg();
    void updateTourneyDelta() {}

    bool isInView = false;

private:
    void createView() override;
    void createSessionNotice();
    void onOrientationChange() override;
    void onDisplay() override { isInView = true; }
    void onHide() override { isInView = false; }

    Sprite* _sessionNotice = nullptr;
    Button* _blocker = nullptr;
    Sprite* _band = nullptr;
    Label* _noticeText = nullptr;
};

} // namespace rummy::screens
