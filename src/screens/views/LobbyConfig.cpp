/*
 * Reads the lobby's tabs and sort panels out of the configuration's XML into plain lists on the
 * model. The small readers each turn one kind of element into a value, and readLobbyConfig joins
 * their results. It empties the lists first, so reading again replaces the old entries instead of
 * adding to them.
 */
#include "screens/views/LobbyConfig.h"

#include "core/Global.h"
#include "model/QVAppModel.h"

namespace rummy::screens {
namespace {

std::vector<model::SortGroupVO> readButtons(const core::Xml& group) {
    std::vector<model::SortGroupVO> buttons;
    for (const core::Xml& button : group.children("SortButton"))
        buttons.push_back(
            {button.attribute("name"), button.attribute("value"), button.attribute("maxValue")});
    return buttons;
}

model::SortPanelVO readPanel(const core::Xml& panel) {
    return {.gameTypes = readButtons(panel.child("GameType")),
            .betTypes = readButtons(panel.child("BetType")),
            .seatTypes = readButtons(panel.child("SeatType")),
            .runningTypes = readButtons(panel.child("RunningType")),
            .registerType = readButtons(panel.child("RegisterType"))};
}

model::TabVO readTab(const core::Xml& element) {
    model::TabVO tab;
    tab.tabName = element.attribute("name");
    // On iOS the tab called "Cash" goes into the model under another name, so code that looks for
    // it by name has to allow for both.
    if (core::Global::isIos() && tab.tabName == "Cash")
        tab.tabName = "Real Chips";
    for (const core::Xml& subTab : element.children("SubTab"))
        tab.subTabs.push_back(subTab.attribute("name"));
    for (const core::Xml& header : element.child("ListHeader").children("header"))
        tab.headers.push_back(model::ListHeaderItemVO::read(header));
    return tab;
}

std::vector<std::string> readSubTabTypes(const core::Xml& tab) {
    std::vector<std::string> types;
    // Sub tabs without a type are left out, so this list can be shorter than the tab's subTabs and
    // its positions need not match theirs: types "a", "" and "b" give two entries, with "b" at 1
    // rather than 2.
    for (const core::Xml& subTab : tab.children("SubTab"))
        if (std::string type = subTab.attribute("type"); !type.empty())
            types.push_back(std::move(type));
    return types;
}

} // namespace

void readLobbyConfig(model::QVAppModel& model) {
    const core::Xml config = model.appConfig.at("Game.RummyConfig.TabConfig");

    model.sortData.clear();
    for (const core::Xml& panel : config.child("SortGroups").children("SortPanel"))
        model.sortData.push_back(readPanel(panel));

    model.tabData.clear();
    model.tourneyTabsList.clear();
    for (const core::Xml& tab : config.children("Tab")) {
        // Both lists get one entry for each Tab element, even an empty one, so the same index
        // means the same tab in both.
        model.tabData.push_back(readTab(tab));
        model.tourneyTabsList.push_back(readSubTabTypes(tab));
    }
}

} // namespace rummy::screens
