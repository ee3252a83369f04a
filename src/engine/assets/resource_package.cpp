/*
 * Keeps the version in use apart from the version wanted, and moves from one to the other once the
 * files are there. After Initialize, a caller asks for the version, fetches its manifest, runs a
 * downloader for the bundles that are missing, and then mounts. Until the switch, _package goes on
 * serving the old version, whose files in the cache are left alone.
 */
#include "engine/assets/resource_package.h"

#include <set>

#include "engine/assets/package.h"
#include "engine/assets/package_downloader.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/platform/http_request.h"
#include "engine/storage/replace_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kLargestManifest = 16 << 20;

bool HasSize(const fs::path& file, uint64_t size) {
  std::error_code error;
  // A file that is not there gives an error, and so counts as having the wrong size.
  return fs::file_size(file, error) == size && !error;
}

}  // namespace

ResourcePackage::ResourcePackage(const std::string& name) : _cacheFolder(App().dataFolder / "cache" / name) {}

void ResourcePackage::Initialize(PackageParameters parameters) {
  _parameters = std::move(parameters);
  // The installed package must open, or the error goes to the caller. It stays in use if the
  // cached one turns out to be broken.
  _package = std::make_shared<Package>(_parameters.installedFolder);
  if (_parameters.remote) fs::create_directories(_cacheFolder);
  if (_parameters.remote && fs::exists(_cacheFolder / kPackageVersionFile)) {
    try {
      _package = OpenCache();
    } catch (const ContentError& error) {
      LogWarning(error.what());  // the update will fetch what it lacks
    }
  }
  // With nothing newer wanted yet, CreateDownloader gives an empty list and SwitchToWantedVersion
  // does nothing.
  _wantedVersion = Version();
  _wanted = _package->Manifest();
}

const std::string& ResourcePackage::Version() const { return _package->Version(); }

std::shared_ptr<const Package> ResourcePackage::OpenCache() const {
  return std::make_shared<Package>(_cacheFolder, _parameters.installedFolder, _parameters.decryption);
}

// The name is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. Only the main host is asked here.
Task<std::string> ResourcePackage::Fetch(std::string fileName, int timeoutSeconds) const {
  if (!_parameters.remote) throw PackageError("there is no server to fetch " + fileName + " from");
  HttpRequest request(_parameters.remote->GetRemoteMainURL(fileName), timeoutSeconds, kLargestManifest);
  while (!request.IsDone()) co_await NextFrame();
  co_return request.TakeBody();
}

// The time stamp gets the request past every cache on the way.
Task<std::string> ResourcePackage::RequestVersion(int timeoutSeconds) const {
  if (!_parameters.remote) co_return Version();
  const std::string query =
      std::string(kPackageVersionFile) + '?' + std::to_string(DateTime::UtcNow().Ticks());
  const std::string text = co_await Fetch(query, timeoutSeconds);
  const std::string version = text.substr(0, text.find('\n'));
  PackageManifest::FileName(version);  // refuses anything but a version
  co_return version;
}

Task<void> ResourcePackage::UpdateManifest(std::string version, int timeoutSeconds) {
  if (version == _wantedVersion) co_return;
  const std::string fileName = PackageManifest::FileName(version);
  const std::string text = co_await Fetch(fileName, timeoutSeconds);
  // Parsing comes first, so that a damaged manifest throws before it reaches the cache or changes
  // what is wanted. The file is in place before _wantedVersion changes, because OpenCache will
  // need it after the switch.
  PackageManifest manifest = PackageManifest::Parse(text, version);
  ReplaceFile(_cacheFolder / fileName, text);
  _wanted = std::move(manifest);
  _wantedVersion = version;
}

// In the order in which a Package looks.
bool ResourcePackage::IsAtHand(const Bundle& bundle) const {
  const fs::path cached = _cacheFolder / bundle.FileName();
  // A cached file of the wrong size counts as missing even if the installed one is good, since
  // Package would pick the cached one. With a file offset of 32, a bundle of 1000 bytes takes 1032
  // in the cache and 1000 in the installed folder.
  if (fs::exists(cached)) return HasSize(cached, bundle.size + _parameters.decryption->GetFileOffset());
  return HasSize(_parameters.installedFolder / bundle.FileName(), bundle.size);
}

std::shared_ptr<PackageDownloader> ResourcePackage::CreateDownloader(const DownloadLimits& limits) const {
  std::vector<Bundle> missing;
  if (_wantedVersion != Version()) {
    std::ranges::copy_if(_wanted.bundles, std::back_inserter(missing),
                         [this](const Bundle& bundle) { return !IsAtHand(bundle); });
  }
  return std::make_shared<PackageDownloader>(std::move(missing), _cacheFolder, _parameters, limits);
}

void ResourcePackage::SwitchToWantedVersion() {
  if (_wantedVersion == Version()) return;
  // Every wanted bundle must be at hand by now: the version file changes before OpenCache checks
  // their sizes.
  ReplaceFile(_cacheFolder / kPackageVersionFile, _wantedVersion + '\n');
  _package = OpenCache();
}

void ResourcePackage::ClearUnusedCacheFiles() {
  // Must come before the clearing, which removes the files that only the old version used.
  SwitchToWantedVersion();
  std::set<std::string> used{std::string(kPackageVersionFile), PackageManifest::FileName(Version())};
  for (const Bundle& bundle : _wanted.bundles) used.insert(bundle.FileName());
  std::error_code ignored;
  // The error code makes a cache folder that does not exist, as may be the case without a server,
  // look empty instead of throwing.
  for (const fs::path& file : fs::directory_iterator(_cacheFolder, ignored)) {
    if (!used.contains(file.filename())) fs::remove(file, ignored);
  }
}

void ResourcePackage::Mount() {
  SwitchToWantedVersion();
  Assets().Mount(_package);
}

std::vector<std::string> ResourcePackage::PathsTagged(const std::string& tag) const {
  std::vector<std::string> paths = _package->Paths();
  // The slash keeps the tag "ui" from matching "uix/a" along with "ui/a".
  std::erase_if(paths, [folder = tag + '/'](const std::string& path) { return !path.starts_with(folder); });
  return paths;
}

}  // namespace engine
