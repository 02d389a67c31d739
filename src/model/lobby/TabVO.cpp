/*
 * Turns one header element of the lobby configuration into the description of a list column.
 */
#include "model/lobby/TabVO.h"

#include "core/Xml.h"

namespace rummy::model {

ListHeaderItemVO ListHeaderItemVO::read(const core::Xml& header) {
    const std::string align = header.attribute("align");
    // An empty align would otherwise replace the member's default, so "left" is filled in again
    // here.
    return {.title = header.attribute("name"),
            .align = align.empty() ? "left" : align,
            .varName = header.attribute("varName"),
            .pWidth = header.number("pWidth"),
            .lWidth = header.number("lWidth"),
            .px = header.number("px"),
            .py = header.number("py"),
            .lx = header.number("lx"),
            .ly = header.number("ly")};
}

} // namespace rummy::model
