/*
 * Turns names, amounts and currency keys into short display strings, and supplies the text style
 * that goes with them.
 */
#include "table/TableTexts.h"

#include "core/Global.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "ui/Layout.h"

#include <cmath>

namespace rummy::table {

// A text of exactly `limit` characters stays whole. With limit 10 and kept 8, eleven characters
// become eight and the mark.
std::string shortened(const std::string& text, std::size_t limit, std::size_t kept, std::string_view mark) {
    return core::characterCount(text) > limit ? core::firstCharacters(text, kept).append(mark) : text;
}

std::string shortAmountText(double amount) {
    constexpr std::size_t MAX_LENGTH = 6;
    const std::string text = std::isnan(amount) ? "0" : core::numberText(amount);
    // The point and a minus sign count towards the six. "1234.56" becomes "1234", while a long
    // text without a point stays whole, because find then gives npos.
    return text.size() > MAX_LENGTH ? text.substr(0, text.find('.')) : text;
}

std::string amountUnit(const std::string& cashType) {
    if (cashType == "Cash_INR")
        return core::Global::isIos() ? "Real Chips" : "INR";
    return cashType == "Chips" || cashType.starts_with("RummyTourChips_") ? "Chips" : "";
}

std::string withUnit(const std::string& amountText, const std::string& cashType) {
    const std::string unit = amountUnit(cashType);
    return unit.empty() ? amountText : amountText + " " + unit;
}

model::TextPropVO infoStyle(double fontSize, std::string hAlign, std::string text) {
    model::TextPropVO style = ui::textStyle("General.Info", std::move(text));
    style.fontSize = fontSize;
    style.hAlign = std::move(hAlign);
    return style;
}

} // namespace rummy::table
