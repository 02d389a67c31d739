/*
 * Builds amounts and card groups out of Json values. amountAt runs readAmount on a fresh amount,
 * so a missing map gives the default one, and toCardGroups runs toCards on each inner list,
 * keeping the order of both.
 */
#include "table/controller/store/WireValues.h"

#include "core/Json.h"

namespace rummy::table {

void readAmount(model::AmountVO& amount, const core::Json& amountMap) {
    for (const auto& [currency, value] : core::members(amountMap))
        amount = {currency, core::toNumber(value)};
}

model::AmountVO amountAt(const core::Json& record, std::string_view key) {
    model::AmountVO amount;
    readAmount(amount, core::member(record, key));
    return amount;
}

rules::CardGroup toCards(const core::Json& list) {
    const auto ids = core::toTexts(list);
    return {ids.begin(), ids.end()};
}

rules::CardGroups toCardGroups(const core::Json& lists) {
    rules::CardGroups groups;
    for (const auto& list : core::elements(lists))
        groups.push_back(toCards(list));
    return groups;
}

} // namespace rummy::table
