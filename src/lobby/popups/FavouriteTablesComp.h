#pragma once

#include "lobby/popups/LobbyPopup.h"
#include "model/lobby/Row.h"

namespace rummy::platform {
class List;
}

namespace rummy::lobby {

/// The player's favourite tables, each to be joined without a confirmation, or removed.
class FavouriteTablesComp : public LobbyPopup {
public:
    FavouriteTablesComp();

private:
    void createContent() override;
    void updateData() override;

    model::RowList _rows;
    platform::List* _list = nullptr;
    Label* _message = nullptr;
};

} // namespace rummy::lobby
