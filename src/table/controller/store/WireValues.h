#pragma once

#include "core/JsonFwd.h"
#include "model/table/AmountVO.h"
#include "rules/CardId.h"

#include <string_view>

// Reads of the values that table messages share. Like those of `core/Json.h`, none of them can fail.
namespace rummy::table {

/// Takes the last entry of an amount map; an empty or missing map leaves the amount as it is.
void readAmount(model::AmountVO& amount, const core::Json& amountMap);
model::AmountVO amountAt(const core::Json& record, std::string_view key);

rules::CardGroup toCards(const core::Json& list);
rules::CardGroups toCardGroups(const core::Json& lists);

} // namespace rummy::table
