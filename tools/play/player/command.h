#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "play/player/arguments.h"
#include "play/player/player.h"

namespace play {

// What a command adds to its line of JSON, beside "ok" and "error".
using Answer = nlohmann::ordered_json;

// A word of the script language. It fails by throwing, and what it had added to the answer stays.
struct Command {
  const char* usage;  // its arguments, for `help` and for messages
  void (*run)(Player& player, Arguments& arguments, Answer& answer);
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace play

// Put it below the function, in any file of tools/play/commands.
#define PLAY_COMMAND(name, usage, function) REGISTER(::play::Command, name, {usage, function})
