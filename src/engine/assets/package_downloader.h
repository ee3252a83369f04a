#pragma once

#include "engine/assets/resource_package.h"
#include "engine/core/callback.h"

namespace engine {

struct DownloadLimits {
  int atOnce;
  int tries;  // of each file
  int timeoutSeconds;
};

struct DownloadProgress {
  int totalCount = 0;
  int doneCount = 0;
  int64_t totalBytes = 0;
  int64_t doneBytes = 0;

  bool operator==(const DownloadProgress&) const = default;
};

// Fetches bundles into a folder. A file appears there only whole, and only with the size and hash that the
// manifest promised.
class PackageDownloader {
 public:
  PackageDownloader(std::vector<Bundle> bundles, std::filesystem::path folder, PackageParameters source,
                    DownloadLimits limits);

  // A file has used up its tries. No further one is begun after that.
  Callback<void(const std::string& fileName, const std::string& error)> onError;
  Callback<void(const DownloadProgress&)> onProgress;

  const DownloadProgress& Progress() const { return _progress; }
  // Whether every file arrived. Stopping the routine breaks the transfers off.
  Task<bool> Run();

 private:
  struct Transfer;

  void Try(Transfer& transfer) const;
  bool Settle(Transfer& transfer);
  void Store(const Bundle& bundle, const std::string& bytes) const;

  std::vector<Bundle> _bundles;
  std::filesystem::path _folder;
  PackageParameters _source;
  DownloadLimits _limits;
  DownloadProgress _progress;
  bool _failed = false;
};

}  // namespace engine
