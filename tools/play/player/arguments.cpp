/*
 * Splits a script line into words and numbers by cutting a view shorter from the left. The view
 * owns no text, so the line must outlive the object. Between calls it is either empty or starts at
 * a word, which is why emptiness alone tells whether an argument is left.
 */
#include "play/player/arguments.h"

#include <charconv>

namespace play {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class T>
std::optional<T> Parse(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Parsing stops at the first character that does not fit, so "12x", or "1.5" as an int, ends
  // early and is refused.
  const bool isWhole = error == std::errc() && end == word.data() + word.size();
  return isWhole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

template <class T>
T Require(const std::string& word, const char* kind) {
  if (const auto value = Parse<T>(word)) return *value;
  throw UsageError('"' + word + "\" is not " + kind);
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
  Skip(0);
}

void Arguments::Skip(size_t count) {
  // With nothing but blanks left the search gives npos, and the smaller size then empties the
  // view.
  _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks, count), _rest.size()));
}

bool Arguments::NextIsNumber() const {
  return Parse<double>(_rest.substr(0, _rest.find_first_of(kBlanks))).has_value();
}

std::string Arguments::Word() {
  if (IsEmpty()) throw UsageError("an argument is missing");
  const bool quoted = _rest.front() == '"';
  const size_t end = quoted ? _rest.find('"', 1) : std::min(_rest.find_first_of(kBlanks), _rest.size());
  if (end == _rest.npos) throw UsageError("a quote is not closed");
  // The flag counts as 0 or 1 here: for "a b" in quotes, end is 4, the word is the 3 characters
  // from 1, and 5 are skipped.
  std::string word(_rest.substr(quoted, end - quoted));
  Skip(end + quoted);
  return word;
}

double Arguments::Number() { return Require<double>(Word(), "a number"); }

int Arguments::Integer() { return Require<int>(Word(), "a whole number"); }

std::string Arguments::Rest() {
  const std::string_view rest = std::exchange(_rest, {});
  const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
  return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

}  // namespace play
