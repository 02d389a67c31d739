#pragma once

#include "model/lobby/TabVO.h"
#include "ui/QVViewComp.h"

namespace rummy::lobby {

/// The title of one column.
class ListHeaderItem : public ui::QVSprite {
public:
    explicit ListHeaderItem(const model::ListHeaderItemVO& data);
};

/// The dark column titles above a list. Its owner draws the band behind them.
class ListHeaderBar : public ui::QVViewComp {
public:
    static constexpr double HEIGHT = 46;

    explicit ListHeaderBar(std::vector<model::ListHeaderItemVO> columns = {}) : data(std::move(columns)) {}

    /// The `header` children of an element of the configuration.
    static std::vector<model::ListHeaderItemVO> readColumns(const core::Xml& listHeader);

    /// Shows `data` anew.
    void updateView();

    std::vector<model::ListHeaderItemVO> data;

private:
    void createView() override { updateView(); }
    void reposition() override { updateView(); }
};

} // namespace rummy::lobby
