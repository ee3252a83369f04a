#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace play {

// A command was given too few arguments, too many or the wrong kind.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of a line, taken from the left. Double quotes hold a word with spaces together.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  bool NextIsNumber() const;

  // These throw UsageError.
  std::string Word();
  double Number();
  double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
  int Integer();
  // All that is left, as it stands, without any quotes round the whole. It may be empty.
  std::string Rest();

 private:
  void Skip(size_t count);

  std::string_view _rest;
};

}  // namespace play
