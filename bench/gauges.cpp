/*
 * Reads the system's clocks, the process's status file and the allocator's statistics, and
 * converts them to milliseconds and megabytes. Differences between two readings of one clock are
 * what count.
 */
#include "bench/gauges.h"

#include <malloc.h>

#include <ctime>
#include <fstream>

namespace bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kBytesPerMegabyte = 1024 * 1024;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The file gives kilobytes: "VmRSS:    2048 kB" becomes 2, as stod skips the blanks and stops
    // at the unit.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / kKilobytesPerMegabyte;
  }
  throw std::runtime_error(fmt::format("the system does not report {}", key));
}

}  // namespace

double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }
double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double AnonymousMegabytes() { return StatusMegabytes("RssAnon:"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

void ForgetPeakMemory() {
  constexpr int kResetPeak = 5;
  // Trimmed first, because the reset peak starts from what is resident at that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

double HeapMegabytes() {
  const auto heap = mallinfo2();
  // Large blocks that are mapped on their own are not in uordblks, so hblkhd is added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

double HeapReservedMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.arena + heap.hblkhd) / kBytesPerMegabyte;
}

double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  // Rounds the rank down: for 1200 values and 99 percent it is 1199 * 99 / 100 = 1187. An empty
  // list throws.
  return values.at((values.size() - 1) * percent / 100);
}

}  // namespace bench
