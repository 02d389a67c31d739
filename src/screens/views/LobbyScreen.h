#pragma once

#include "ui/QVViewScreen.h"

namespace rummy::lobby {
class FavouriteTablesComp;
class LobbyGameListComp;
} // namespace rummy::lobby

namespace rummy::screens {

/// The frame of the lobby. It reads the lobby's configuration into the model, hosts the lobby's views, and
/// keeps them covered until the session is known to be valid.
///
/// The lists are built when the lobby is first to be seen, or earlier by `buildLists`: at the start the login
/// screen covers the lobby, and most players only type there.
///
/// It alone tells the components that the canvas has turned, so it stays on the router for the whole run.
class LobbyScreen : public ui::QVViewScreen {
public:
    /// At once, unless they are built already; they then show what the model holds.
    void buildLists();

    /// Covers or frees the lobby, as the session stands.
    void validateInvisableBg();

    /// Shows the model's tables or tournaments anew.
    void showLobby();
    void updateDeltaChange() { showLobby(); }
    void updateTourneyDelta() { showLobby(); }
    void updatePlayersCount();
    void uupdateUserData();
    /// For the next player.
    void clearFilters();

    void showMyFavourites();
    void updateFavorites();
    void hideFavList();

    bool isInView = false;

private:
    void createView() override;
    void createSessionNotice();
    void onOrientationChange() override;
    void onHeaderClicked(int button);
    void updateViewBeforeDisplay() override;
    void onDisplay() override { isInView = true; }
    void onHide() override { isInView = false; }

    lobby::LobbyGameListComp* _gameList = nullptr;
    lobby::FavouriteTablesComp* _favourites = nullptr;
    bool _isPlayersCountDue = false;
    bool _isUserDataDue = false;
    Sprite* _sessionNotice = nullptr;
    Button* _blocker = nullptr;
    Sprite* _band = nullptr;
    Label* _noticeText = nullptr;
};

} // namespace rummy::screens
