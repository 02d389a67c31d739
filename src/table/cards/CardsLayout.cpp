/*
 * Looks up where a table card element lies, by its path in the UI layout.
 */
#include "table/cards/CardsLayout.h"

#include "ui/Layout.h"

#include <fmt/format.h>

namespace rummy::table {

platform::Point cardsLayoutPoint(std::string_view path) {
    const auto element = ui::layoutAt(fmt::format("UI.GameScreen.GameComponents.TableCards.{}", path));
    return {element.number("lx"), element.number("ly")};
}

} // namespace rummy::table
