#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace bench {

// Reports a figure, and fails the benchmark if it is over the limit.
inline void RequireAtMost(benchmark::State& state, const char* name, double value, double limit) {
  state.counters[name] = value;
  if (value > limit)
    state.SkipWithError(fmt::format("{} is {:.3g}, over its budget of {}", name, value, limit).c_str());
}

inline void RequireAtLeast(benchmark::State& state, const char* name, double value, double limit) {
  state.counters[name] = value;
  if (value < limit) state.SkipWithError(fmt::format("{} is {:.3g}, short of {}", name, value, limit).c_str());
}

}  // namespace bench
