#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace pack {

// A fault in the content. It fails the build with a message that starts with its place, "file" or
// "file:line".
class Error : public std::runtime_error {
 public:
  template <class... Args>
  Error(std::string_view place, fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format("{}: {}", place, fmt::format(format, std::forward<Args>(args)...))) {}
};

}  // namespace pack
