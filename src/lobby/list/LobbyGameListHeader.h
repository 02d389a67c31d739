#pragma once

#include "ui/QVViewComp.h"

namespace rummy::lobby {

/// The lobby's top bar: the menu button, the balances and the number of players online.
class LobbyGameListHeader : public ui::QVViewComp {
public:
    /// Payloads of `AppUIEvent::LOBBY_LIST_HEADER_CLICKED`.
    static constexpr int MENU_BUTTON = 3;
    static constexpr int FAVOURITES_BUTTON = 4;

    /// Shows the balances of the last wallet answer.
    void updateView();
    void updatePlayersCount();

private:
    /// A caption over a figure.
    struct Group {
        Sprite* sprite = nullptr;
        Label* figure = nullptr;
    };

    void createView() override;
    void reposition() override;
    Group addGroup(const std::string& caption, double width);
    Group addBalance(const std::string& caption, double x, bool hasButton);
    void addBalanceButton(const Group& group, std::string_view icon, const platform::Event<>& request);

    Group _cash;
    Group _playChips;
    Group _players;
    Sprite* _divider = nullptr;
};

} // namespace rummy::lobby
