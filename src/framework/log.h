#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace tarnwick {

// The log of the game's rules: refusals are Info, bad arguments Warning, missing data Error. Each entry goes
// to the engine's log behind a prefix that names its level. With arguments, the text is a pattern for Format.
class Log {
 public:
  static constexpr std::string_view INFOPREFIX = "<b><color=#ffffff>[日志.Info]</color></b> ";
  static constexpr std::string_view ERROPREFIX = "<b><color=red>[日志.Error]</color></b> ";
  static constexpr std::string_view WARNINGPREFIX = "<b><color=yellow>[日志.Warning]</color></b> ";

  static void Info(const FormatArg& content);
  static void Warning(const FormatArg& content);
  static void Error(const FormatArg& content);

  static void Info(std::string_view pattern, const auto& first, const auto&... rest) {
    Info(Format(pattern, first, rest...));
  }
  static void Warning(std::string_view pattern, const auto& first, const auto&... rest) {
    Warning(Format(pattern, first, rest...));
  }
  static void Error(std::string_view pattern, const auto& first, const auto&... rest) {
    Error(Format(pattern, first, rest...));
  }
};

}  // namespace tarnwick
