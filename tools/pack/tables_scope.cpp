/*
 * Turns YAML nodes into JSON values, working out formulas, `${}` insertions and the directives
 * `for`, `let` and `if`. Names live in a chain of scopes: Find searches from the inside out,
 * expands a name when it is first used and keeps the result. Expand picks a method by the kind of
 * node and recurses, while Repeat opens a new scope for each round and hands it to a visitor.
 * Evaluate is where a formula's fault gains its file and line.
 */
#include "pack/tables_scope.h"

#include <charconv>
#include <stdexcept>

#include "pack/error.h"

namespace pack::tables {
namespace {

constexpr std::string_view kRangeSign = "..";

// yaml-cpp tags a quoted scalar "!" when it has no tag of its own, which lets ExpandScalar keep a
// quoted "12" as a string.
bool IsQuoted(const YAML::Node& scalar) { return scalar.Tag() == "!"; }

}  // namespace

void Source::Fail(const std::string& message) const {
  throw Error(fmt::format("{}:{}", file, node.Mark().line + 1), "{}", message);
}

void Scope::Define(const Source& names) {
  // Absent names are fine, so callers can pass an optional `let` or `constants` unchecked.
  if (!names.node) return;
  for (const auto& entry : names.node) {
    // Only the source is stored, so names may refer to each other in any order. A repeat fails
    // within one scope, but an inner scope may hide an outer name.
    if (!_names.emplace(entry.first.Scalar(), Name{names.At(entry.second)}).second) {
      names.At(entry.first).Fail(entry.first.Scalar() + " is defined twice");
    }
  }
}

void Scope::Bind(const std::string& name, std::shared_ptr<const Value> value) {
  // With its value already set, a bound name is never expanded, and binding it again replaces the
  // value.
  _names[name].value = std::move(value);
}

const Value& Scope::Find(const std::string& name) {
  const auto found = _names.find(name);
  if (found == _names.end()) {
    if (!_outer) throw std::invalid_argument("nothing is called " + name);
    // The outer scope expands its own names, so a constant's formula cannot see the loop names of
    // the row that uses it.
    return _outer->Find(name);
  }
  Name& entry = found->second;
  if (!entry.value) {
    // If a needs b and b needs a, the second search for a arrives while its value is still unset,
    // and would recurse forever without this flag.
    if (entry.isBeingExpanded) throw std::invalid_argument(name + " depends on itself");
    entry.isBeingExpanded = true;
    entry.value = std::make_shared<const Value>(Expand(entry.source));
  }
  return *entry.value;
}

Value Scope::Evaluate(const Source& source, const std::string& formula) {
  try {
    return EvaluateFormula(formula, [this](const std::string& name) -> const Value& { return Find(name); });
  } catch (const std::invalid_argument& fault) {
    source.Fail(fault.what() + (" in \"" + formula + '"'));
  }
}

Value Scope::Expand(const Source& source) {
  if (source.node.IsScalar()) return ExpandScalar(source);
  if (source.node.IsSequence()) return ExpandList(source);
  if (source.node.IsMap()) return ExpandRecord(source);
  source.Fail("a value is missing");
}

Value Scope::ExpandScalar(const Source& source) {
  const std::string& text = source.node.Scalar();
  // This test comes before the one for quotes, so a quoted text that starts with = is a formula
  // too.
  if (text.starts_with('=')) return Evaluate(source, text.substr(1));
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: 12 becomes a number, while "12 gold" stays a string.
  const bool isNumber = !IsQuoted(source.node) && error == std::errc() && end == text.data() + text.size();
  return isNumber ? TidyNumber(number) : Value(Interpolate(source));
}

std::string Scope::Interpolate(const Source& source) {
  std::string text = source.node.Scalar();
  for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
    // The formula ends at the first closing brace, so it cannot contain one itself.
    const size_t end = text.find('}', start);
    if (end == std::string::npos) source.Fail("a ${ is not closed");
    const Value value = Evaluate(source, text.substr(start + 2, end - start - 2));
    const std::string shown = value.is_string() ? value.get<std::string>() : value.dump();
    text.replace(start, end + 1 - start, shown);
    // Moves past the inserted text, so a `${` that came in with a value is not expanded in turn.
    start += shown.size();
  }
  return text;
}

Value Scope::ExpandList(const Source& source) {
  Value list = Value::array();
  for (const YAML::Node& node : source.node) {
    const Source element = source.At(node);
    if (node.IsMap()) {
      // A map in a list may yield several elements or none: with `for: {i: 1..3}` it adds three
      // records, each expanded with its own i.
      Repeat(element, [&](Scope& scope) { list.push_back(scope.Expand(element)); });
    } else {
      list.push_back(Expand(element));
    }
  }
  return list;
}

Value Scope::ExpandRecord(const Source& source) {
  Value record = Value::object();
  for (const auto& entry : source.node) {
    const std::string& key = entry.first.Scalar();
    if (record.contains(key)) source.At(entry.first).Fail(key + " is given twice");
    // Directives are merely left out of the record here; carrying them out is up to Repeat.
    if (!IsDirective(key)) record[key] = Expand(source.At(entry.second));
  }
  return record;
}

std::vector<int> Scope::Range(const Source& source, const std::string& text) {
  const auto end = [&](const std::string& formula) {
    const Value value = Evaluate(source, formula);
    if (!value.is_number_integer()) source.Fail(formula + " is not a whole number");
    return value.get<int>();
  };
  const size_t sign = text.find(kRangeSign);
  if (sign == std::string::npos) return {end(text)};
  std::vector<int> numbers;
  const int last = end(text.substr(sign + kRangeSign.size()));
  // Both ends are formulas and both are included: 2..4 gives 2, 3 and 4, while 4..2 gives an empty
  // list.
  for (int number = end(text.substr(0, sign)); number <= last; ++number) numbers.push_back(number);
  return numbers;
}

Value Scope::LoopValues(const Source& source) {
  // Ranges are recognised first, because Expand would turn 1..3 into a plain string.
  if (source.node.Scalar().find(kRangeSign) != std::string::npos) return Range(source, source.node.Scalar());
  Value values = Expand(source);
  if (!values.is_array()) source.Fail("`for` needs a range or a list");
  return values;
}

void Scope::Loop(const Source& loops, const YAML::const_iterator& loop, const Visitor& visit) {
  if (loop == loops.node.end()) return visit(*this);
  // Each level handles one name and evaluates its values in the scope of the names before it, so
  // {i: 1..3, j: 1..i} makes 1 + 2 + 3 = 6 rounds, with i changing slowest.
  for (const Value& value : LoopValues(loops.At(loop->second))) {
    Scope inner(this);
    inner.Bind(loop->first.Scalar(), value);
    inner.Loop(loops, std::next(loop), visit);
  }
}

void Scope::Repeat(const Source& source, const Visitor& visit) {
  const Visitor once = [&](Scope& outer) {
    Scope scope(&outer);
    // `let` is defined inside each round and before `if` is tested, so it can use the loop names
    // and the condition can use both.
    scope.Define(source["let"]);
    if (!source["if"].node || scope.Expand(source["if"]) != 0) visit(scope);
  };
  const Source loops = source["for"];
  if (!loops.node) return once(*this);
  if (!loops.node.IsMap()) loops.Fail("`for` needs a map of names");
  Loop(loops, loops.node.begin(), once);
}

}  // namespace pack::tables
