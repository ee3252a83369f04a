#pragma once

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// A failure the game cannot go on from. It passes every guard and ends the run with its message.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Content that is missing or makes no sense. The message names the file and, where known, the place in it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one piece of game code. If it throws, the error is logged and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

}  // namespace engine
