#pragma once

#include "lobby/popups/LobbyPopup.h"

namespace rummy::lobby {

class UserInfoComp;

/// The account pop-up: a greeting, and the balances with a button each to top them up.
class UserDetailsComp : public LobbyPopup {
public:
    UserDetailsComp();

private:
    void createContent() override;
    void updateData() override;

    UserInfoComp* _playChips = nullptr;
    UserInfoComp* _realCash = nullptr;
};

} // namespace rummy::lobby
