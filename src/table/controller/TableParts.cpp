/*
 * Finishes the set of parts and gives each topic its references into the table, views and model.
 */
#include "table/controller/TableParts.h"

#include "model/QVAppModel.h"

namespace rummy::table {

TableParts::TableParts(QVRummyGame& table) : table(table), views(table) {
    // Elsewhere the pointer stays null, so callers must test it.
    if (table.gameMessageModel().isMultiWinnerTourney)
        tourney = platform::makeOwned<TourneyTable>(*this);
}

// Each reference comes from one declared earlier, so the member order matters.
TableTopic::TableTopic(TableParts& parts)
    : _parts(parts), _table(parts.table), _views(parts.views), _model(_table.gameMessageModel()),
      _game(_model.game()) {}

bool TableTopic::isInState(std::string_view state) const {
    return _game.stateVO.state == state;
}

int TableTopic::seatOf(const std::string& playerId) const {
    return model::QVAppModel::getSeatNo(playerId, _game.seatsVO);
}

} // namespace rummy::table
