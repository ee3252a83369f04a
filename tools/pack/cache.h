#pragma once

#include <optional>

#include "pack/plan.h"

namespace pack {

// The results of earlier jobs, a file each, named for the hash of the job's inputs. Any number of threads
// and processes may share one folder, and it may be deleted at any time between builds.
class Cache {
 public:
  explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

  // Nothing if the entry is missing or damaged.
  std::optional<std::vector<Asset>> Find(std::string_view inputs) const;
  void Store(std::string_view inputs, const std::vector<Asset>& assets) const;

 private:
  fs::path _folder;
};

}  // namespace pack
