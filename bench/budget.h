#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace bench {

// Each reports a figure. One that misses its limit labels the benchmark, and a label fails the program; the
// library's own errors would hide the other figures.

inline void RequireAtMost(benchmark::State& state, const char* name, double value, double limit) {
  state.counters[name] = value;
  if (value > limit) state.SetLabel(fmt::format("MISSED: {} is over {}", name, limit));
}

inline void RequireAtLeast(benchmark::State& state, const char* name, double value, double limit) {
  state.counters[name] = value;
  if (value < limit) state.SetLabel(fmt::format("MISSED: {} is under {}", name, limit));
}

}  // namespace bench
