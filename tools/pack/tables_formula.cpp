/*
 * Evaluates one formula directly from its text, without building a tree. The Parser consumes
 * `_rest` from the front: Expression joins operands by precedence, Operand reads a number, a
 * group, a call or a name, and Path follows members from a looked-up name. Calculation is in
 * doubles, and EvaluateFormula tidies a number only at the very end, so intermediate steps keep
 * their precision. Faults are thrown as std::invalid_argument, to which the caller can add a
 * place.
 */
#include "pack/tables_formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace pack::tables {
namespace {

double Number(const Value& value) {
  if (!value.is_number()) throw std::invalid_argument(value.dump() + " is not a number");
  return value.get<double>();
}

struct Operator {
  std::string_view sign;
  int precedence;
  double (*apply)(double, double);
};

// A sign stands before any shorter one that it starts with.
constexpr int kPowerPrecedence = 6;
// Both sides are evaluated before `apply`, so && and || do not cut short. Dividing by zero gives
// infinity or NaN, which TidyNumber refuses if it reaches the result.
constexpr Operator kOperators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return std::fmod(a, b); }},
    {"^", kPowerPrecedence, [](double a, double b) { return std::pow(a, b); }},
};

// The keys of a record whose keys are ids.
Value Keys(const Value& record) {
  Value keys = Value::array();
  for (const auto& member : record.items()) keys.push_back(std::stoi(member.key()));
  return keys;
}

Value Call(const std::string& function, const std::vector<Value>& arguments) {
  // Name and count must both match, which is how `round` can have two forms.
  const auto is = [&](std::string_view name, size_t count) {
    return function == name && arguments.size() == count;
  };
  const auto number = [&](size_t index) { return Number(arguments[index]); };
  if (is("round", 1)) return std::round(number(0));
  // Rounds to a multiple of the second number: round(47, 5) takes 9.4 to 9 and gives 45.
  if (is("round", 2)) return std::round(number(0) / number(1)) * number(1);
  if (is("floor", 1)) return std::floor(number(0));
  if (is("ceil", 1)) return std::ceil(number(0));
  if (is("min", 2)) return std::min(number(0), number(1));
  if (is("max", 2)) return std::max(number(0), number(1));
  // Both branches have been evaluated by now, so a missing name in the one not chosen still fails.
  if (is("if", 3)) return arguments[number(0) != 0 ? 1 : 2];
  if (is("count", 1)) return arguments[0].size();
  if (is("keys", 1)) return Keys(arguments[0]);
  throw std::invalid_argument("no function " + function + " takes these arguments");
}

// A list's element by its position from 0, or a record's member by its name or id.
const Value& Member(const Value& whole, const Value& key) {
  if (whole.is_array()) {
    const double position = Number(key);
    // A fraction is cut off, so 1.5 picks element 1. A position outside the list falls through to
    // the search by name, which finds nothing in a list and throws.
    if (position >= 0 && position < whole.size()) return whole[static_cast<size_t>(position)];
  }
  // Record keys are strings, so the number 7.0 is tidied to 7 and looked up as "7".
  const std::string name = key.is_string() ? key.get<std::string>() : TidyNumber(Number(key)).dump();
  if (!whole.contains(name)) throw std::invalid_argument("there is no entry " + name);
  return whole[name];
}

// Evaluates as it reads, by precedence climbing.
class Parser {
 public:
  Parser(std::string_view text, const NameLookup& lookup) : _rest(text), _lookup(lookup) {}

  Value Whole() {
    Value value = Expression();
    // Expression stops at whatever it cannot use, so leftovers as in "1 2" have to be caught here.
    if (!Rest().empty()) Unexpected();
    return value;
  }

 private:
  Value Expression(int lowestPrecedence = 0) {
    Value left = Operand();
    while (true) {
      const auto* next =
          std::ranges::find_if(kOperators, [&](auto& op) { return Rest().starts_with(op.sign); });
      // A weaker operator stays unread for the caller. In 2 * 3 + 4 the right side of * is read
      // with a lowest precedence of 6, so it stops at +, and the outer loop then adds 4 to 6.
      if (next == std::end(kOperators) || next->precedence < lowestPrecedence) return left;
      Expect(next->sign);
      // One level higher makes equal operators group from the left: 8 - 3 - 2 is 3. The cap lets ^
      // take another ^ into its right side, so 2 ^ 3 ^ 2 is 2 ^ 9, or 512.
      const Value right = Expression(std::min(next->precedence + 1, kPowerPrecedence));
      left = next->apply(Number(left), Number(right));
    }
  }

  Value Operand() {
    // The minus takes in powers but nothing weaker: -2 ^ 2 is -4, while -2 * 3 multiplies -2 by 3.
    if (Accept("-")) return -Number(Expression(kPowerPrecedence));
    if (Accept("(")) return Enclosed(")");
    if (!Rest().empty() && std::isdigit(static_cast<unsigned char>(_rest[0]))) return Literal();
    const std::string name = Name();
    // Only a looked-up name goes on to Path, so neither a call nor a group in parentheses can be
    // followed by a dot or a bracket.
    return Accept("(") ? Call(name, Arguments()) : Path(_lookup(name));
  }

  Value Enclosed(std::string_view closing) {
    Value value = Expression();
    Expect(closing);
    return value;
  }

  double Literal() {
    double number = 0;
    // Operand has seen a digit at the front, so from_chars consumes at least one character.
    _rest.remove_prefix(std::from_chars(_rest.begin(), _rest.end(), number).ptr - _rest.begin());
    return number;
  }

  std::string Name() {
    const std::string_view rest = Rest();
    // A name may start with a digit here. Operand takes such text as a number, but after a dot it
    // reaches this point, so a record's id can follow directly.
    std::string name(rest.begin(), std::ranges::find_if_not(
                                       rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; }));
    if (name.empty()) Unexpected();
    _rest.remove_prefix(name.size());
    return name;
  }

  std::vector<Value> Arguments() {
    std::vector<Value> arguments;
    // At least one argument is read, so a call with empty parentheses is an error.
    do {
      arguments.push_back(Expression());
    } while (Accept(","));
    Expect(")");
    return arguments;
  }

  const Value& Path(const Value& value) {
    // References are passed along, so following `piece.growth[2]` copies none of the containers on
    // the way; only the final value is copied, in Operand.
    if (Accept(".")) return Path(Member(value, Name()));
    if (Accept("[")) return Path(Member(value, Enclosed("]")));
    return value;
  }

  std::string_view Rest() {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    return _rest;
  }

  bool Accept(std::string_view sign) {
    // On a mismatch only spaces have been consumed, so the caller can go on to try another sign.
    if (!Rest().starts_with(sign)) return false;
    _rest.remove_prefix(sign.size());
    return true;
  }

  void Expect(std::string_view sign) {
    if (!Accept(sign)) Unexpected();
  }

  [[noreturn]] void Unexpected() {
    throw std::invalid_argument(Rest().empty() ? "the formula ends too early"
                                               : "cannot read \"" + std::string(_rest) + '"');
  }

  // A view of the caller's text, which has to outlive the parser.
  std::string_view _rest;
  const NameLookup& _lookup;
};

}  // namespace

Value EvaluateFormula(std::string_view formula, const NameLookup& lookup) {
  const Value value = Parser(formula, lookup).Whole();
  // Strings, lists and records pass through unchanged, so a formula may give back a whole record.
  return value.is_number() ? TidyNumber(value.get<double>()) : value;
}

Value TidyNumber(double number) {
  constexpr double kPrecision = 1e4;
  constexpr double kLargest = 1e14;
  // Written as a negated "less than" so that NaN fails as well. The limit also keeps the
  // conversion to a 64-bit integer in range.
  if (!(std::abs(number) < kLargest)) throw std::invalid_argument("the result is out of range");
  // 0.1 + 0.2 becomes 0.3, 2.9999999 becomes the integer 3, and a third becomes 0.3333.
  const double rounded = std::round(number * kPrecision) / kPrecision;
  return rounded == std::floor(rounded) ? Value(static_cast<std::int64_t>(rounded)) : Value(rounded);
}

}  // namespace pack::tables
