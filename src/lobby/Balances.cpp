/*
 * Turns the current wallet's figures into the texts that the lobby shows.
 */
#include "lobby/Balances.h"

#include "model/QVMessageModel.h"

namespace rummy::lobby {

std::optional<Balances> Balances::current() {
    const auto& wallet = model::QVMessageModel::getInstance().rummyMessageVO.walletVO;
    if (!wallet)
        return std::nullopt;
    double cash = 0;
    // A kind that the wallet lacks adds 0, so the sum stays a number.
    for (const char* kind : {"Cash_INR", "Bonus", "HeldCash_INR"})
        cash += core::numberAt(wallet->info, kind, 0);
    // Chips that are not a number read "0", without the two decimals of other amounts.
    const double chips = core::numberAt(wallet->info, "Chips");
    return Balances{.cash = core::fixedText(core::roundAmount(cash), 2),
                    .playChips = std::isnan(chips) ? "0" : core::fixedText(chips, 2)};
}

} // namespace rummy::lobby
