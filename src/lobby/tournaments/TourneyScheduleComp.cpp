/*
 * Keeps the round's levels and shows them in a grid beneath a title band. layOut creates the grid
 * and points _grid at it, and both data methods draw through that pointer, so layOut has to run
 * before either of them.
 */
#include "lobby/tournaments/TourneyScheduleComp.h"

#include "lobby/tournaments/TourneyGrid.h"
#include "lobby/tournaments/TourneyItemRenderers.h"
#include "lobby/tournaments/TourneyLayout.h"

namespace rummy::lobby {

using namespace tourney_layout;
using ui::ThemeProps;

namespace {

constexpr double HEADER_HEIGHT = 46;
constexpr double LIST_HEIGHT = 3 * LevelsItemRenderer::HEIGHT;

} // namespace

void TourneyScheduleComp::setLevelsList(std::vector<LevelItem> levels) {
    if (levels.empty())
        return;
    _levelsList = std::move(levels);
    _grid->show<LevelsItemRenderer>(_levelsList);
}

void TourneyScheduleComp::clearData() {
    _levelsList.clear();
    _grid->show<LevelsItemRenderer>(_levelsList);
}

void TourneyScheduleComp::layOut() {
    // The old grid goes with the other children, so _grid is set again below and the kept levels
    // are shown in the new one.
    _container->removeChildren();
    _container->addChild(
        getFLRectSprite(blockWidth(), TITLE_HEIGHT, ThemeProps::getThemeColor(ThemeProps::BG_COLOR)));
    _container->addChild(getLabel(ui::textStyle("TourneyLobby.Title", "Schedule"))).setX(TEXT_INSET);

    _grid = &_container->add<TourneyGrid>("TrnyScheduleHeader.ListHeader", HEADER_HEIGHT,
                                          platform::Size{blockWidth(), LIST_HEIGHT});
    _grid->setY(TITLE_HEIGHT);
    _grid->show<LevelsItemRenderer>(_levelsList);
}

} // namespace rummy::lobby
