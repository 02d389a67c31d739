/*
 * Declares free functions with one shared signature: the game record comes as a non-const
 * reference, the message's data as const Json, and nothing is returned. A step can therefore hand
 * its result on through the record alone, and a caller learns from the record, not from the call,
 * what a message has changed. The matching signatures also let a caller keep the steps in one
 * table of function pointers and pick one by message.
 */
#pragma once

#include "model/table/RummyGameVO.h"

// The store steps of the messages that tell how a game goes. Each takes the message's data.
namespace rummy::table {

void storeVersionData(model::RummyGameVO& game, const core::Json& data);
void storeRoundIdData(model::RummyGameVO& game, const core::Json& data);
void storeGameIdData(model::RummyGameVO& game, const core::Json& data);
void storeExtendedStateData(model::RummyGameVO& game, const core::Json& data);
void storeStandTableData(model::RummyGameVO& game, const core::Json& data);
void storeAutoPlayData(model::RummyGameVO& game, const core::Json& data);
void storeChatData(model::RummyGameVO& game, const core::Json& data);

void storeTossData(model::RummyGameVO& game, const core::Json& data);
void storeCutData(model::RummyGameVO& game, const core::Json& data);
void storeHandData(model::RummyGameVO& game, const core::Json& data);
void storeJokerData(model::RummyGameVO& game, const core::Json& data);
void storeOpenCardData(model::RummyGameVO& game, const core::Json& data);

void storeTurnData(model::RummyGameVO& game, const core::Json& data);
void storePickData(model::RummyGameVO& game, const core::Json& data);
void storeDiscardData(model::RummyGameVO& game, const core::Json& data);
void storeDiscardCardsData(model::RummyGameVO& game, const core::Json& data);
void storeDropData(model::RummyGameVO& game, const core::Json& data);
void storeShowData(model::RummyGameVO& game, const core::Json& data);
void storeMeldData(model::RummyGameVO& game, const core::Json& data);

} // namespace rummy::table
