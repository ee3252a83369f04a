#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle_decryption.h"
#include "engine/assets/package_format.h"
#include "engine/assets/remote_services.h"
#include "engine/core/enum_names.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"

namespace engine {

class Package;
class PackageDownloader;
struct DownloadLimits;

// The last two have a server.
enum class PlayMode { EditorSimulate, Offline, Host, Web };
ENUM_NAMES(PlayMode, EditorSimulate, Offline, Host, Web)

struct PackageParameters {
  std::filesystem::path installedFolder;
  // Without a server the installed package is the latest, and neither cache nor network is touched.
  std::optional<RemoteServices> remote;
  std::shared_ptr<const BundleDecryption> decryption = std::make_shared<BundleDecryption>();
};

// A package that can be updated. What differs from the installed one is downloaded into a cache in the data
// folder, where a version takes over only once it is complete. The steps throw a runtime_error on failure,
// and may then be tried again.
class ResourcePackage {
 public:
  explicit ResourcePackage(const std::string& name);

  void Initialize(PackageParameters parameters);
  // The newest complete version.
  const std::string& Version() const;

  Task<std::string> RequestVersion(int timeoutSeconds) const;
  // Makes that version the one to download.
  Task<void> UpdateManifest(std::string version, int timeoutSeconds);
  std::shared_ptr<PackageDownloader> CreateDownloader(const DownloadLimits& limits) const;
  // These two are for when nothing is left to download.
  void ClearUnusedCacheFiles();
  void Mount();

  // An asset's tag is its top folder.
  std::vector<std::string> PathsTagged(const std::string& tag) const;

 private:
  Task<std::string> Fetch(std::string fileName, int timeoutSeconds) const;
  std::shared_ptr<const Package> OpenCache() const;
  bool IsAtHand(const Bundle& bundle) const;
  void SwitchToWantedVersion();

  std::filesystem::path _cacheFolder;
  PackageParameters _parameters;
  std::shared_ptr<const Package> _package;
  std::string _wantedVersion;
  PackageManifest _wanted;
};

// The run's packages, by name.
class PackageSystem {
 public:
  ResourcePackage& GetOrCreate(const std::string& name) {
    return _packages.try_emplace(name, name).first->second;
  }
  // What is mounted stays readable.
  void ShutDown() { _packages.clear(); }

 private:
  std::map<std::string, ResourcePackage> _packages;
};

inline PackageSystem& Packages() { return Service<PackageSystem>(); }

}  // namespace engine
