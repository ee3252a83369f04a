#pragma once

#include "pack/files.h"

namespace pack {

class Cache;
class Plan;

// Runs a plan's jobs and leaves their assets in `folder` as a package, in place of the one that was there.
// If a job fails, the folder is left as it was.
void WritePackage(const Plan& plan, const Cache& cache, const fs::path& folder);

}  // namespace pack
