/*
 * Assembles the lobby's body and keeps either the list or the grid in step with the tab held in
 * QVAppModel. A tab press is first written to the model, then onSelectionChange() refreshes the
 * parts, which read it back from there. Rows flow from the model through `_rows`, which filters
 * and sorts them, to `_list`, which reads them in place. Versions kept in `_shown` decide how much
 * of that work each update repeats. Presses on the rows' buttons are passed on as requests for the
 * owner to carry out.
 */
#include "lobby/list/LobbyGameListComp.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "lobby/Widgets.h"
#include "lobby/filters/SortPanelComp.h"
#include "lobby/grid/CompactViewComp.h"
#include "lobby/list/ItemRenderers.h"
#include "lobby/list/ListHeaderBar.h"
#include "lobby/list/LobbyGameListHeader.h"
#include "lobby/tabs/MainTabComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using core::Global;
using model::AppUIEvent;
using model::QVAppModel;
using ui::ThemeProps;

namespace {

constexpr double BODY_TOP = core::GameProps::TOPBAR_HEIGHT + MainTabComp::HEIGHT;
constexpr const char* PLEASE_WAIT = "Please wait..";

bool isTourneyTab() {
    return QVAppModel::getInstance().selectedTab == model::TOURNAMENTS_TAB;
}

// Tournaments have no grid, so their tab shows the list even while the chosen view type is Grid.
bool isGridShown() {
    return QVAppModel::getInstance().lobbyViewType == model::LobbyViewType::Grid && !isTourneyTab();
}

} // namespace

void LobbyGameListComp::createView() {
    // Before the tabs and the grid read it: one configuration serves both builds, and starts on the cash tab.
    if (Global::isChipBuild())
        QVAppModel::getInstance().selectedTab = model::PLAY_CHIPS_TAB;

    _background = &addChild(getFLRectSprite(1, 1, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    _header = &add<LobbyGameListHeader>();
    add<MainTabComp>(_tabData).setY(core::GameProps::TOPBAR_HEIGHT);
    createList();
    _grid = &add<CompactViewComp>();
    _grid->setPosition(Global::PADDING, BODY_TOP);
    _sortPanel = &add<SortPanelComp>();

    // Needs the sort panel, which it listens to directly. No rows are read in createView(): the
    // list stays empty under the waiting message until the first sortListData().
    listenToParts();
    updateColumnTitles();
    reposition();
}

void LobbyGameListComp::createList() {
    _listArea = &add<Sprite>();
    _listArea->setPosition(Global::PADDING, BODY_TOP);
    _listBackground = &_listArea->addChild(getFLRectSprite(1, 1, ThemeProps::WHITE_COLOR));
    _columnBand = &_listArea->addChild(getFLRectSprite(1, 1, ThemeProps::LIGHT_GREY));
    _columnTitles = &_listArea->add<ListHeaderBar>();
    _message = &addText(*_listArea, ui::textStyle("General.Info", PLEASE_WAIT), {0, 0, contentWidth(), 30});
    _list = &_listArea->addChild(makeList({}));
    // The list keeps a reference to the rows inside `_rows`, so later sorting needs only a new row
    // count. This first row class matches `_hasTourneyRows` being false; the two must change
    // together.
    RecordRow::use<LobbyCGamesItemRenderer>(*_list, _rows.rows());
}

void LobbyGameListComp::listenToParts() {
    listen(*this, AppUIEvent::LOBBY_TAB_CLICKED, [this](model::LobbyTab place) {
        // Both halves of the place must be in the model before onSelectionChange(), whose steps
        // read them from there.
        QVAppModel::getInstance().selectedTab = place.tab;
        QVAppModel::getInstance().selectedSubTab = place.subTab;
        onSelectionChange();
    });
    listen(*this, AppUIEvent::LOBBY_TYPE_SELECTION_CHANGE, [this] { onSelectionChange(); });
    listen(*_sortPanel, AppUIEvent::SORT_PANEL_SELECTION_APPLY, [this] {
        // Under the grid the list is hidden, and updateList() sorts it when it comes back.
        if (!isGridShown())
            sortListData();
    });

    // Turns a button's press into the request that the owner listens for, with the same row. The
    // listener outlives this call, so it holds its own copy of `request`.
    const auto relay = [this](const auto& press, const auto& request) {
        listen(*this, press, [this, request](const model::Row& row) { dispatch(request, row); });
    };
    relay(AppUIEvent::JOIN_BUTTON_CLICKED, AppUIEvent::SEND_JOIN_REQUEST_CLICKED);
    relay(AppUIEvent::WATCH_BUTTON_CLICKED, AppUIEvent::SEND_WATCH_REQUEST_CLICKED);
    relay(AppUIEvent::TRNY_JOIN_BUTTON_CLICKED, AppUIEvent::OPEN_TOURNEY_LOBBY);
}

void LobbyGameListComp::reposition() {
    const double width = contentWidth();
    const double height = Global::fullHeight() - Global::PADDING - BODY_TOP;
    // Only tournaments have column titles: in a body 600 high their list starts at 46 and is 554
    // high, while a table list fills all 600.
    const double listTop = isTourneyTab() ? ListHeaderBar::HEIGHT : 0;
    const core::Xml places = ui::layoutAt("UI.LobbyGameListCompSetting");

    _background->setSize(Global::fullWidth(), Global::fullHeight());
    _listBackground->setSize(width, height);
    _columnBand->setSize(width, ListHeaderBar::HEIGHT);
    _message->setWidth(width);
    // The layout counts y from the top of this component, but the message's parent already starts
    // at BODY_TOP.
    _message->setPosition(ui::layoutPosition(places.child("MessageText")) - platform::Point{0, BODY_TOP});
    _list->setY(listTop);
    // A row takes the list's width at the moment it is shown, so the size is set before the row
    // count.
    _list->setSize(width, height - listTop);
    _list->setRowCount(_rows.rows().size());
    _grid->layOut({width, height});
    _sortPanel->setPosition(ui::layoutPosition(places.child("SortPanel")));
    _sortPanel->layOut();
}

// The order matters: the model already holds the new place, the list is filled for it, and
// reposition() comes last because the tournament titles move the list's top.
void LobbyGameListComp::onSelectionChange() {
    _list->scrollTo(0);
    clearSortSelection();
    updateUserData();
    updateList();
    updateColumnTitles();
    _grid->onTabChange();
    reposition();
}

void LobbyGameListComp::clearSortSelection() {
    const QVAppModel& model = QVAppModel::getInstance();
    // onSelectionChange() calls this as well as updateList(), which skips it while the grid is
    // shown.
    _sortPanel->updateHeaderForTabChange({model.selectedTab, model.selectedSubTab});
}

void LobbyGameListComp::updateColumnTitles() {
    _columnBand->setVisible(isTourneyTab());
    _columnTitles->data.clear();
    // Tabs are numbered from 1 and `_tabData` from 0, so a tab numbered 3 is read at index 2 and
    // needs at least three entries. With fewer, or on another tab, the bar stays empty.
    if (isTourneyTab() && std::ssize(_tabData) >= model::TOURNAMENTS_TAB)
        std::ranges::copy_if(_tabData[model::TOURNAMENTS_TAB - 1].headers,
                             std::back_inserter(_columnTitles->data),
                             [](const auto& column) { return column.title != "WaitingPlayers"; });
    _columnTitles->updateView();
}

// While the grid is shown no rows are sorted, and `_shown` keeps its old version. The next
// sortListData() sees from it how far the list has fallen behind.
void LobbyGameListComp::updateList() {
    const bool isGrid = isGridShown();
    _grid->setVisible(isGrid);
    _listArea->setVisible(!isGrid);
    _sortPanel->setVisible(!isGrid);
    if (!isGrid) {
        clearSortSelection();
        sortListData();
    }
}

void LobbyGameListComp::sortListData() {
    const QVAppModel& model = QVAppModel::getInstance();
    // The exchange stores the new kind and yields the old one, so the row class is replaced only
    // on a move between tables and tournaments, not on each update.
    if (std::exchange(_hasTourneyRows, isTourneyTab()) != isTourneyTab()) {
        if (_hasTourneyRows)
            RecordRow::use<LobbyTourneyItemRenderer>(*_list, _rows.rows());
        else
            RecordRow::use<LobbyCGamesItemRenderer>(*_list, _rows.rows());
    }

    const model::LobbyTab place{model.selectedTab, model.selectedSubTab};
    const model::RowList& all = model.getDataModel(place.tab, place.subTab);
    // Only what has changed since the rows were last shown is sorted again: nothing, one delta's rows, or
    // all.
    const bool isSameList =
        _shown && _shown->place == place && _rows.filters() == model.selectedSortOptions && !_hasTourneyRows;
    // If the rows show version 7 and the last delta led from 7 to 8, the current version, only
    // that delta's rows are placed again. Had they shown 6, or had the model gone on to 9, the
    // whole list would be rebuilt.
    const bool isUpToDate = isSameList && _shown->version == model.lobbyRowsVersion;
    const bool isOneDeltaBehind = isSameList && _shown->version == model.versionBeforeDelta &&
                                  model.versionAfterDelta == model.lobbyRowsVersion;
    // changedPlaces() reads `_shown`, which isOneDeltaBehind guarantees to be set. When the rows
    // are up to date, neither branch runs.
    if (isOneDeltaBehind)
        _rows.update(all, changedPlaces(all));
    else if (!isUpToDate)
        _rows.rebuild(all, _hasTourneyRows ? "sortCol" : "orderIndex", model.selectedSortOptions);
    // With nothing remembered, the next pass cannot pass for the same list, so tournaments are
    // rebuilt every time.
    if (_hasTourneyRows)
        _shown.reset();
    else
        _shown = Shown{place, model.lobbyRowsVersion};
    _list->setRowCount(_rows.rows().size());

    // Also replaces the waiting text of createList(), so from the first pass on an empty list says
    // that nothing was found.
    _message->setText(_hasTourneyRows ? "Tournaments not Found" : "No Tables Found");
    _message->setVisible(_rows.rows().empty());
}

std::vector<std::size_t> LobbyGameListComp::changedPlaces(const model::RowList& all) const {
    const QVAppModel& model = QVAppModel::getInstance();
    std::vector<std::size_t> places;
    for (const std::string& key : model.deltaHashmapChanges) {
        const auto entry = model.hashmapCollection.find(key);
        if (entry == model.hashmapCollection.end())
            continue;
        // A key's entry may name a place that a later summary has given to another table.
        const auto& [tab, subTab, index] = entry->second;
        // The key test also keeps places unique, as SortedRows::update() requires: a row has one
        // "hashmap", so two different keys cannot both yield its place.
        if (model::LobbyTab{tab, subTab} == _shown->place && index < all.size() &&
            core::textAt(*all[index], "hashmap") == key)
            places.push_back(index);
    }
    return places;
}

// Like the two methods below, this needs the view to be built: the parts are null until
// createView().
void LobbyGameListComp::clearFilters() {
    _sortPanel->clearFilters();
}

void LobbyGameListComp::updatePlayersCount() {
    _header->updatePlayersCount();
}

void LobbyGameListComp::updateUserData() {
    _header->updateView();
}

} // namespace rummy::lobby
