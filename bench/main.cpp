// Runs the benchmarks, and fails if any of them misses its budget.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  BudgetReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // Gathered with |=, since this is called again for later benchmarks and one miss must outlast
    // their successes. A run that was skipped with an error counts as a miss.
    for (const Run& run : runs) missed |= run.error_occurred || !run.report_label.empty();
    ConsoleReporter::ReportRuns(runs);
  }

  bool missed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  BudgetReporter reporter;
  const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Running nothing fails too, so that a filter which matches no benchmark does not pass for
  // success.
  return count == 0 || reporter.missed ? EXIT_FAILURE : EXIT_SUCCESS;
}
