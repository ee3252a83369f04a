#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// The parts of a frame, in order. FixedUpdate and Physics run together once for each fixed step that is due.
enum class Phase {
  Input,
  FixedUpdate,
  Physics,
  Update,
  Modules,
  Loads,
  Routines,
  Tweens,
  Animation,
  LateUpdate,
  Layout,
  Draw,
  EndOfFrame,
  Count
};

// One run of the engine: it steps the frames and owns every service. There is one at a time, and ending it
// leaves nothing behind, so another can follow in the same process.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool IsRunning();
  static void FreeLater(std::unique_ptr<Object> object);

  // Runs one frame that took this long. A FatalError ends the frame and fails the application.
  void Step(float seconds);
  // The work of a phase, done each frame in the order it was added.
  CallbackList<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
  void AdoptService(void (*release)()) { _serviceReleases.push_back(release); }

  // Called newest first when the run ends, while every service is still there.
  CallbackList<> ending;

 private:
  void RunPhases(float seconds);
  void FreeRetired();
  // Hands the pages of the heap's gaps back to the system now and then.
  void TrimHeap();

  std::array<CallbackList<>, static_cast<size_t>(Phase::Count)> _phases;
  std::vector<std::unique_ptr<Object>> _retired;
  std::vector<void (*)()> _serviceReleases;
  int _framesSinceTrim = 0;
};

namespace detail {
template <class T>
inline T* service = nullptr;
}

// The run's one T, made on first use and freed, newest first, when the run ends. This stands in for every
// mutable static and global.
template <class T>
T& Service() {
  if (!detail::service<T>) [[unlikely]] {
    Runtime& runtime = Runtime::Current();
    detail::service<T> = new T();
    runtime.AdoptService([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

// The run's T if something has used it, else null.
template <class T>
T* FindService() {
  return detail::service<T>;
}

}  // namespace engine
