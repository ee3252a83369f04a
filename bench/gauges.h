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

double Percentile(std::vector<double> values, size_t percent);

}  // namespace bench
