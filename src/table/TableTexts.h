#pragma once

#include "model/view/TextPropVO.h"

#include <string>

// How a table writes names and amounts where there is little room.
namespace rummy::table {

/// A text of more than `limit` characters becomes its first `kept` and the mark.
std::string shortened(const std::string& text, std::size_t limit, std::size_t kept,
                      std::string_view mark = "...");

/// An amount of more than six characters loses its fraction; no number reads "0".
std::string shortAmountText(double amount);

/// The unit after an amount of that currency key, which itself never reaches the screen: on iOS, cash goes
/// by another name. An unknown key has none.
std::string amountUnit(const std::string& cashType);
/// The amount as the player reads it, with its unit.
std::string withUnit(const std::string& amountText, const std::string& cashType);

/// The general style of a window's texts, in this size.
model::TextPropVO infoStyle(double fontSize, std::string hAlign = "center", std::string text = {});

} // namespace rummy::table
