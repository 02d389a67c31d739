/*
 * Turns the configuration's header elements into column titles, and rebuilds them all from `data`
 * whenever the view is updated or repositioned.
 */
#include "lobby/list/ListHeaderBar.h"

#include "core/GameProps.h"

namespace rummy::lobby {

ListHeaderItem::ListHeaderItem(const model::ListHeaderItemVO& data) {
    TextPropVO style = ui::textStyle("ListComp.ListHeader", data.title);
    style.width = data.pWidth;
    style.hAlign = data.align.empty() ? "left" : data.align;
    addChild(getLabel(style));
    // The x is chosen once, at construction, so a turned screen needs new items, which
    // reposition() makes.
    setX(core::GameProps::isLandscape() ? data.lx : data.px);
}

std::vector<model::ListHeaderItemVO> ListHeaderBar::readColumns(const core::Xml& listHeader) {
    std::vector<model::ListHeaderItemVO> columns;
    for (const core::Xml& header : listHeader.children("header"))
        columns.push_back(model::ListHeaderItemVO::read(header));
    return columns;
}

void ListHeaderBar::updateView() {
    // `data` may be filled before the view exists; createView() shows it later.
    if (!isBuilt())
        return;
    _container->removeChildren();
    for (const model::ListHeaderItemVO& column : data)
        _container->add<ListHeaderItem>(column);
}

} // namespace rummy::lobby
