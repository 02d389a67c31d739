/*
 * Hosts the game list and the favourites, and lays a notice over them while the session is not
 * valid. The notice is made with the view, the lists later by buildLists, so methods that touch
 * the lists must cope with their absence. Requests for the players' count or the user's data are
 * remembered in flags until then. The model holds the data throughout; this screen tells its parts
 * when to read it.
 */
#include "screens/views/LobbyScreen.h"

#include "core/Global.h"
#include "lobby/list/LobbyGameListComp.h"
#include "lobby/list/LobbyGameListHeader.h"
#include "lobby/popups/FavouriteTablesComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "screens/views/LobbyConfig.h"
#include "ui/Layout.h"
#include "ui/ThemeProps.h"

namespace rummy::screens {

using core::Global;
using model::AppUIEvent;
using model::QVAppModel;
using ui::ThemeProps;

namespace {

constexpr double BAND_HEIGHT = 80;

} // namespace

void LobbyScreen::createView() {
    // Comes first because buildLists hands the model's tabData to the game list. The notice comes
    // next, since both calls after it use its parts.
    readLobbyConfig(QVAppModel::getInstance());
    createSessionNotice();
    validateInvisableBg();
    onOrientationChange();
}

void LobbyScreen::buildLists() {
    if (_gameList)
        return;
    _gameList = &add<lobby::LobbyGameListComp>(QVAppModel::getInstance().tabData);
    listen(*_gameList, AppUIEvent::LOBBY_LIST_HEADER_CLICKED,
           [this](int button) { onHeaderClicked(button); });
    _favourites = &add<lobby::FavouriteTablesComp>();
    // What they were asked to show before they were there.
    _gameList->updateList();
    // Taking the flag also clears it, so however many requests came in beforehand, they lead to a
    // single update.
    if (std::exchange(_isPlayersCountDue, false))
        _gameList->updatePlayersCount();
    if (std::exchange(_isUserDataDue, false))
        _gameList->updateUserData();
    // The lists were added after the notice and would otherwise cover it.
    _sessionNotice->bringToFront();
    // Lets the new views hear of the current canvas through the event that it raises.
    onOrientationChange();
}

void LobbyScreen::createSessionNotice() {
    _sessionNotice = &add<Sprite>();
    // Covers the lobby without being seen, so that touches stop here. Its size of 1 by 1 lasts
    // until onOrientationChange stretches it.
    _blocker = &_sessionNotice->addChild(getTransparentButton(1, 1));
    _band = &_sessionNotice->addChild(
        getFLRectSprite(1, BAND_HEIGHT, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    _band->setAlpha(0.8);

    TextPropVO style = ui::textStyle("Forms.Text", "Validating session. Please wait..");
    style.fontSize = 20;
    style.fontColor = ThemeProps::WHITE_COLOR;
    style.height = BAND_HEIGHT;
    _noticeText = &_sessionNotice->addChild(getFLTextField(style));
}

void LobbyScreen::validateInvisableBg() {
    const bool isValidSession = QVAppModel::getInstance().isValidSession;
    // A valid session frees the lobby for the player to see.
    if (isValidSession)
        buildLists();
    _sessionNotice->setVisible(!isValidSession);
    _sessionNotice->bringToFront();
}

void LobbyScreen::onHeaderClicked(int button) {
    if (button == lobby::LobbyGameListHeader::MENU_BUTTON)
        dispatch(AppUIEvent::MENU_CLICKED_FROM_LOBBYLIST);
    else if (button == lobby::LobbyGameListHeader::FAVOURITES_BUTTON)
        showMyFavourites();
}

void LobbyScreen::updateViewBeforeDisplay() {
    // Without a session the login screen is about to cover the lobby.
    if (QVAppModel::getInstance().isValidSession)
        buildLists();
    showLobby();
}

void LobbyScreen::showLobby() {
    // Nothing is lost when the lists are missing, as buildLists updates the list itself.
    if (_gameList)
        _gameList->updateList();
}

void LobbyScreen::updatePlayersCount() {
    if (_gameList)
        _gameList->updatePlayersCount();
    else
        _isPlayersCountDue = true;
}

void LobbyScreen::uupdateUserData() {
    if (_gameList)
        _gameList->updateUserData();
    else
        _isUserDataDue = true;
}

void LobbyScreen::clearFilters() {
    if (_gameList)
        _gameList->clearFilters();
}

void LobbyScreen::showMyFavourites() {
    // The favourites are made together with the game list, so asking for them may build both,
    // whatever the state of the session.
    buildLists();
    _favourites->show();
}

void LobbyScreen::updateFavorites() {
    if (_favourites)
        _favourites->update();
}

void LobbyScreen::hideFavList() {
    if (_favourites)
        _favourites->hide();
}

void LobbyScreen::onOrientationChange() {
    _blocker->setSize(Global::fullWidth(), Global::fullHeight());
    for (DisplayObject* part : std::array<DisplayObject*, 2>{_band, _noticeText}) {
        part->setWidth(Global::fullWidth());
        // The band and its text have the same height and share one place: on a canvas 1280 high
        // both start at 600.
        part->setY((Global::fullHeight() - BAND_HEIGHT) / 2);
    }
    // Raised after the screen's own parts are in place, and also when buildLists calls this
    // without any turn of the canvas.
    dispatch(AppUIEvent::CHANGE_COMP_VIEW_FOR_ORIENTATION);
}

} // namespace rummy::screens
