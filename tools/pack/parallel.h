#pragma once

#include <cstddef>
#include <functional>

namespace pack {

// Calls `work` with each index below `count`, on every core. A failure does not stop the others: at the end
// one exception carries every distinct message, a line each.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace pack
