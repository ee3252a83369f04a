/*
 * Threads draw indices from one atomic counter until it reaches `count`, so each index is worked
 * on once and long items don't hold up the rest.
 */
#include "pack/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace pack {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::set<std::string> failures;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        failures.insert(error.what());
      }
    }
  };
  // The number of cores may be reported as 0, hence the 1; a `count` of 0 starts no thread.
  std::vector<std::jthread> threads(
      std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::jthread& thread : threads) thread = std::jthread(drain);
  // This joins the threads, so `failures` can be read below without the lock.
  threads.clear();
  if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace pack
