#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "bench/gauges.h"
#include "bench/stage_run.h"
#include "config/language_tables.h"
#include "config/packaged_tables.h"
#include "config/tables.h"
#include "engine/text/text_layout.h"

namespace bench {
namespace {

using namespace engine;
using Language = std::string cfg::local::Language::*;

constexpr Language kLanguages[] = {&cfg::local::Language::En, &cfg::local::Language::Cn,
                                   &cfg::local::Language::Tw, &cfg::local::Language::Kr,
                                   &cfg::local::Language::Vn};
// A card's label on a 1080-wide screen, which shrinks its type to fit as far as the smallest that may be
// read.
constexpr Rect kCard{{}, {300, 160}};
constexpr float kCardSize = 36;
constexpr float kSmallestSize = 26;
// So that a window of thirty labels is set in a third of a millisecond.
constexpr double kBudgetMilliseconds = 5;

// Sets every text of the game in one language as a card's label sets it: what the windows that open full of
// text ask of the line breaker, one text at a time.
void SetEveryText(benchmark::State& state) {
  const StageRun run;
  const cfg::Tables tables(cfg::ReadPackagedTable);
  std::vector<std::string> texts;
  for (const cfg::local::Language& row : tables.TbLanguage.DataList) {
    // A break is stored as a backslash and an n.
    std::string& text = texts.emplace_back();
    const std::string_view stored = row.*kLanguages[state.range(0)];
    for (size_t i = 0; i < stored.size(); ++i) {
      const bool isBreak = stored.substr(i, 2) == "\\n";
      text += isBreak ? '\n' : stored[i];
      i += isBreak;
    }
  }
  const TextStyle style{.font = Font::Default(), .size = kCardSize, .minSize = kSmallestSize};
  double milliseconds = 0;
  for (auto _ : state) {
    const double start = WallMilliseconds();
    for (const std::string& text : texts) benchmark::DoNotOptimize(TextLayout(text, style, kCard));
    milliseconds += WallMilliseconds() - start;
  }
  state.counters["texts"] = static_cast<double>(texts.size());
  RequireAtMost(state, "ms_a_pass", milliseconds / static_cast<double>(state.iterations()),
                kBudgetMilliseconds);
}
BENCHMARK(SetEveryText)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
