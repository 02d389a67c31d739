#pragma once

#include "ui/alerts/ModalPanel.h"

namespace rummy::screens {

/// Covers everything while the device is offline.
class DisconnectionMessageComp : public ui::ModalPanel {
public:
    DisconnectionMessageComp();

    /// At a table it also tells what becomes of the game.
    void showGameMessage(bool isGame);

private:
    void createView() override;

    Label* _txt = nullptr;
};

} // namespace rummy::screens
