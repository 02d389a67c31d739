#pragma once

#include "model/table/RummyGameVO.h"

namespace rummy::table {

/// Stores a "table_config" message, and renews the player's standing. Answers whether the configuration was
/// whole; of one that was not, the members up to the gap are kept.
bool storeTableConfig(model::RummyGameVO& game, const core::Json& data);

} // namespace rummy::table
