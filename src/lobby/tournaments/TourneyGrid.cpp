/*
 * Places a band of column titles above a list and slides that list along as the owner scrolls. The
 * owner reads length to size its scrolling, then calls moveWindowTo with the height in view.
 */
#include "lobby/tournaments/TourneyGrid.h"

#include "lobby/list/ListHeaderBar.h"
#include "lobby/tournaments/TourneyItemRenderers.h"
#include "model/QVAppModel.h"

namespace rummy::lobby {

TourneyGrid::TourneyGrid(std::string_view headerNode, double headerHeight, platform::Size window)
    : _headerHeight(headerHeight), _rows(&add<platform::List>(window)) {
    _rows->setScrollEnabled(false);
    _rows->setY(headerHeight);

    addChild(getFLRectSprite(window.width, headerHeight, ui::ThemeProps::LIGHT_GRAY_COLOR));
    const core::Xml config = model::QVAppModel::getInstance().appConfig.at("Game.RummyConfig");
    add<ListHeaderBar>(ListHeaderBar::readColumns(config.at(headerNode)))
        .setPosition(TourneyItemRenderer::INDENT, (headerHeight - ListHeaderBar::HEIGHT) / 2);
}

double TourneyGrid::length() const {
    return _headerHeight + static_cast<double>(_rows->rowCount()) * _rows->rowHeight();
}

void TourneyGrid::moveWindowTo(double top) {
    // With a header of 50 and a top of 250, the list is asked for position 200. Its Y follows the
    // position it reports, not the one asked for.
    _rows->scrollTo(top - _headerHeight);
    _rows->setY(_headerHeight + _rows->scrollPosition());
}

} // namespace rummy::lobby
