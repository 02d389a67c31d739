#pragma once

#include "lobby/popups/LobbyPopup.h"
#include "model/lobby/Row.h"

namespace rummy::platform {
class List;
}

namespace rummy::lobby {

/// The tables at which the player is seated. A tap on one asks to reopen it.
class PlayerTablesComp : public LobbyPopup {
public:
    PlayerTablesComp();

private:
    void createContent() override;
    void updateData() override;

    model::RowList _rows;
    Sprite* _header = nullptr;
    platform::List* _list = nullptr;
    Label* _message = nullptr;
};

} // namespace rummy::lobby
