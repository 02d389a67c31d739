#pragma once

#include "core/GameProps.h"
#include "support/ViewTest.h"
#include "table/ScriptedTable.h"
#include "table/TableContext.h"
#include "table/seats/RummyTable.h"
#include "ui/Layout.h"

namespace rummy::test {

/// For a table's seats and windows on their own, on the felt, with records filled by the real store.
class TableCompTest : public ViewTest {
public:
    void openTable(const std::string& type = "101", int seatCount = 6, ViewSetup setup = {}) {
        setup.isLandscape = true;
        screen = &openCanvas(setup).add<platform::Sprite>();
        screen->setY(core::GameProps::TOPBAR_HEIGHT);
        table = std::make_unique<ScriptedTable>();
        table->configure(type, seatCount);
        add<table::RummyTable>();
        add<table::RummyTableBottom>();
    }

    /// At the place that the layout gives it under this name, if any.
    template <class Comp>
    Comp& add(std::string_view place = {}) {
        auto comp = platform::makeOwned<Comp>();
        comp->msgModel = &table->model;
        comp->setPosition(ui::layoutPosition(ui::layoutAt("UI.GameScreen.GameComponents").child(place)));
        return screen->addChild(std::move(comp));
    }

    std::unique_ptr<ScriptedTable> table;
    platform::Sprite* screen = nullptr;
};

} // namespace rummy::test
