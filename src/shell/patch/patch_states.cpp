/*
 * Does the work of the content update, one state for each step. Entering a step starts Attempt,
 * which runs its Work; Work moves the machine to the next step, while a failure is reported and
 * leaves the step standing until a request comes. The steps hand on the version and the downloader
 * through the machine's blackboard. They run from initialize through version, manifest and
 * downloader to files, over, cache and done; with nothing to download, the downloader step goes
 * straight to done.
 */
#include "shell/patch/patch_states.h"

#include "engine/assets/assets.h"
#include "engine/assets/package_downloader.h"
#include "engine/assets/resource_package.h"
#include "engine/core/application.h"
#include "shell/patch/patch_event_define.h"
#include "shell/settings.h"

namespace tarnwick {
namespace {

using DownloaderPtr = std::shared_ptr<PackageDownloader>;

// Long enough to read a step's tip.
constexpr double kPauseSeconds = 0.5;
constexpr int kTimeoutSeconds = 60;
constexpr DownloadLimits kDownloadLimits{.atOnce = 10, .tries = 3, .timeoutSeconds = kTimeoutSeconds};

void CheckLoads(const std::string& path) {
  if (!Assets().TryLoad<TextAsset>(path)) LogInfo(path + " is null");
}

}  // namespace

void PatchState::OnEnter() {
  LogInfo(Machine().CurrentNode());
  if (_tip) PatchEventDefine::PatchStatesChange::SendEventMessage(_tip);
  StartRoutine(this, Attempt());
}

void PatchState::OnExit() {
  _waiting = false;
  // Ends an attempt that is still under way, so that it cannot change the state later. Work calls
  // ChangeState from inside this same routine, and so leaves nothing to do after it.
  StopRoutines(this);
}

Routine PatchState::Attempt() {
  try {
    co_await Work();
  } catch (const FatalError&) {
    // Caught ahead of the handler below, so that a fatal error leaves the routine instead of
    // becoming an offer to try again.
    throw;
  } catch (const std::runtime_error& error) {
    LogWarning(error.what());
    OnFailed(error.what());
  }
}

void PatchState::OnFailed(const std::string& error) {
  // The package's name takes the place of a file name, for steps that have no failure message of
  // their own.
  Ask<PatchEventDefine::WebFileDownloadFailed>(
      Machine().GetBlackboardValue<std::string>(PatchKey::PackageName), error);
}

ResourcePackage& PatchState::ThePackage() const {
  return Packages().GetOrCreate(Machine().GetBlackboardValue<std::string>(PatchKey::PackageName));
}

std::string FsmInitializePackage::GetHostServerURL() { return Settings::Get().contentHost; }

// The build always packs the content, so a simulated package is the installed one.
Routine FsmInitializePackage::Work() {
  PackageParameters parameters{.installedFolder = App().packageFolder};
  const auto mode = Machine().GetBlackboardValue<PlayMode>(PatchKey::PlayMode);
  // These two modes get a server and a decryption; EditorSimulate and Offline, between which Boot
  // chooses, get the installed folder alone.
  if (mode == PlayMode::Host || mode == PlayMode::Web) {
    parameters.remote = RemoteServices{GetHostServerURL(), GetHostServerURL()};
    parameters.decryption = std::make_shared<FileStreamDecryption>(Settings::Get().bundleKey);
  }
  ThePackage().Initialize(std::move(parameters));
  LogInfo("Init resource package version : " + ThePackage().Version());
  Machine().ChangeState<FsmUpdatePackageVersion>();
  co_return;
}

void FsmInitializePackage::OnFailed(const std::string&) { Ask<PatchEventDefine::InitializeFailed>(); }

Routine FsmUpdatePackageVersion::Work() {
  co_await WaitRealSeconds(kPauseSeconds);
  const std::string version = co_await ThePackage().RequestVersion(kTimeoutSeconds);
  Machine().SetBlackboardValue(PatchKey::PackageVersion, version);
  Machine().ChangeState<FsmUpdatePackageManifest>();
}

void FsmUpdatePackageVersion::OnFailed(const std::string&) {
  Ask<PatchEventDefine::PackageVersionUpdateFailed>();
}

// A version is the hash of its manifest, so a server can mend a bad manifest only by naming another version.
Routine FsmUpdatePackageManifest::Work() {
  co_await WaitRealSeconds(kPauseSeconds);
  auto version = Machine().GetBlackboardValue<std::string>(PatchKey::PackageVersion);
  // On the first run _isRetry is false and the version in the blackboard is used. On a later run
  // it is true and the server is asked again, since the old version would name the same manifest.
  if (std::exchange(_isRetry, true)) version = co_await ThePackage().RequestVersion(kTimeoutSeconds);
  co_await ThePackage().UpdateManifest(version, kTimeoutSeconds);
  Machine().ChangeState<FsmCreatePackageDownloader>();
}

void FsmUpdatePackageManifest::OnFailed(const std::string&) {
  Ask<PatchEventDefine::PatchManifestUpdateFailed>();
}

Routine FsmCreatePackageDownloader::Work() {
  co_await WaitRealSeconds(kPauseSeconds);
  const DownloaderPtr downloader = ThePackage().CreateDownloader(kDownloadLimits);
  Machine().SetBlackboardValue(PatchKey::Downloader, downloader);
  const DownloadProgress& all = downloader->Progress();
  // With 3 files the step reports 3 and their bytes, then stands until UserBeginDownloadWebFiles;
  // with 0 it goes on to FsmUpdaterDone.
  if (all.totalCount > 0) co_return Ask<PatchEventDefine::FoundUpdateFiles>(all.totalCount, all.totalBytes);
  LogInfo("Not found any download files !");
  Machine().ChangeState<FsmUpdaterDone>();
}

Routine FsmDownloadPackageFiles::Work() {
  const auto downloader = Machine().GetBlackboardValue<DownloaderPtr>(PatchKey::Downloader);
  downloader->onError = {this, [this](const std::string& fileName, const std::string& error) {
                           LogWarning(error);
                           Ask<PatchEventDefine::WebFileDownloadFailed>(fileName, error);
                         }};
  // The message takes each total before its done value: 3 files of 10 go out as 10, 3.
  downloader->onProgress = {this, [](const DownloadProgress& now) {
                              PatchEventDefine::DownloadProgressUpdate::SendEventMessage(
                                  now.totalCount, now.doneCount, now.totalBytes, now.doneBytes);
                            }};
  // On false the state stays as it is, and UserTryDownloadWebFiles is the request that leads on
  // from here.
  const bool succeeded = co_await downloader->Run();
  if (succeeded) Machine().ChangeState<FsmDownloadPackageOver>();
}

Routine FsmDownloadPackageOver::Work() {
  Machine().ChangeState<FsmClearPackageCache>();
  co_return;
}

Routine FsmClearPackageCache::Work() {
  ThePackage().ClearUnusedCacheFiles();
  Machine().ChangeState<FsmUpdaterDone>();
  co_return;
}

Routine FsmUpdaterDone::Work() {
  // Mounted before the checks below, which load the package's paths through Assets().
  ThePackage().Mount();
  for (const std::string& path : ThePackage().PathsTagged("Metadata")) {
    LogInfo("Address:" + std::filesystem::path(path).stem().string());
    LogInfo("AssetPath:" + path);
    CheckLoads(path);
  }
  for (const std::string& path : ThePackage().PathsTagged("Dll")) CheckLoads(path);
  // PatchOperation::Run waits for this as well as for the state, so a failure above keeps it
  // waiting.
  _finished = true;
  co_return;
}

}  // namespace tarnwick
