#include <benchmark/benchmark.h>

#include "config/tables.h"
#include "engine/assets/package.h"

namespace {

// Reads all the design tables from the package and builds their rows, as start-up does. The budget is 50 ms.
void LoadTables(benchmark::State& state) {
  const engine::Package package(BINARY_DIR "/share/tarnwick/DefaultPackage");
  for (auto _ : state) {
    cfg::Tables tables(
        [&](const std::string& name) { return engine::Json::Parse(package.Read("Tables/" + name), name); });
    benchmark::DoNotOptimize(&tables);
  }
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

}  // namespace
