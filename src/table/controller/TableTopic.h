#pragma once

#include "platform/Object.h"

#include <string>
#include <string_view>

namespace rummy::model {
struct GameMessageModel;
struct RummyGameVO;
} // namespace rummy::model

namespace rummy::table {

class QVRummyGame;
struct TableParts;
struct TableViews;

/// One of a table screen's concerns. It starts listening in its constructor, but calls other topics only
/// later.
class TableTopic : public platform::Object {
protected:
    explicit TableTopic(TableParts& parts);

    bool isInState(std::string_view state) const;
    /// The client seat of a player, or the player's own when they have none.
    int seatOf(const std::string& playerId) const;

    /// For the other topics.
    TableParts& _parts;
    /// What is dispatched here reaches the table's connection first, and then the screen router.
    QVRummyGame& _table;
    const TableViews& _views;
    model::GameMessageModel& _model;
    model::RummyGameVO& _game;
};

} // namespace rummy::table
