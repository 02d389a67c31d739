#pragma once

#include <string>

namespace rummy::model {

/// An amount with its currency key: "Cash_INR", "Chips", or "RummyTourChips_" and a tournament id.
struct AmountVO {
    std::string cashType;
    double amount = 0;
};

} // namespace rummy::model
