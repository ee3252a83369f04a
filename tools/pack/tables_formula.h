#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace pack::tables {

using Value = nlohmann::ordered_json;
using NameLookup = std::function<const Value&(const std::string& name)>;

// Evaluates arithmetic over named numbers, lists and records, such as "round(piece.atk * growth[level], 5)".
// Comparisons give 1 or 0. A malformed formula throws std::invalid_argument.
Value EvaluateFormula(std::string_view formula, const NameLookup& lookup);

// A number as a table stores it: whole when it is whole but for rounding errors, else to four decimals.
Value TidyNumber(double number);

}  // namespace pack::tables
