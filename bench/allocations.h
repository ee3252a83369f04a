#pragma once

#include <cstddef>

namespace bench {

// How often this thread has called operator new.
size_t CountAllocations();

}  // namespace bench
