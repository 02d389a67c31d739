#pragma once

#include "model/table/RummyGameVO.h"

// The store steps of the messages about points and money. Each takes the message's data.
namespace rummy::table {

void storePotData(model::RummyGameVO& game, const core::Json& data);
void storeAmountInfoData(model::RummyGameVO& game, const core::Json& data);
void storeScoreData(model::RummyGameVO& game, const core::Json& data);
void storeWinnersData(model::RummyGameVO& game, const core::Json& data);
void storeSplitData(model::RummyGameVO& game, const core::Json& data);
void storeRejoinData(model::RummyGameVO& game, const core::Json& data);

} // namespace rummy::table
