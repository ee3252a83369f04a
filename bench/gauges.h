#pragma once

#include <vector>

namespace bench {

// Clocks that count from some fixed instant: the wall's, and the processor time of this thread and of all.
double WallMilliseconds();
double ThreadMilliseconds();
double ProcessMilliseconds();

// The process's resident memory now, and the most that it has been since ForgetPeakMemory.
double ResidentMegabytes();
double PeakMegabytes();
// Also hands free memory back to the system, so that nothing earlier hides what comes next.
void ForgetPeakMemory();
// What has been allocated and not freed.
double HeapMegabytes();
// What the allocator holds from the system, freed or not.
double HeapReservedMegabytes();
// The resident memory that no file backs.
double AnonymousMegabytes();

double Percentile(std::vector<double> values, size_t percent);

}  // namespace bench
