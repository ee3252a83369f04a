#pragma once

#include <string>

#include "engine/core/state_machine.h"
#include "framework/prelude.h"

namespace engine {
class ResourcePackage;
}

namespace tarnwick {

// The keys of the content update's blackboard.
namespace PatchKey {
inline constexpr const char* PackageName = "PackageName";
inline constexpr const char* PlayMode = "PlayMode";
inline constexpr const char* BuildPipeline = "BuildPipeline";
inline constexpr const char* PackageVersion = "PackageVersion";
inline constexpr const char* Downloader = "Downloader";
}  // namespace PatchKey

// One step of the content update. It shows its tip and does its work, which ends when the step is left.
class PatchState : public StateNode {
 public:
  // Whether it is current but goes no further without an answer from the window.
  bool IsWaiting() const { return _waiting; }

  void OnEnter() final;
  void OnExit() final;

 protected:
  explicit PatchState(const char* tip = nullptr) : _tip(tip) {}

  ResourcePackage& ThePackage() const;
  // Sends a message that the window is to answer.
  template <class Report, class... Fields>
  void Ask(Fields... fields) {
    _waiting = true;
    Report::SendEventMessage(fields...);
  }

 private:
  virtual Routine Work() = 0;
  // The work threw. Unless the step has a retry of its own, the player may have a new downloader fetch what
  // is still missing and go on from there.
  virtual void OnFailed(const std::string& error);
  Routine Attempt();

  const char* _tip;
  bool _waiting = false;
};

class FsmInitializePackage : public PatchState {
 public:
  FsmInitializePackage() : PatchState("Initialize resource package!") {}

  static std::string GetHostServerURL();

 private:
  Routine Work() override;
  void OnFailed(const std::string& error) override;
};

class FsmUpdatePackageVersion : public PatchState {
 public:
  FsmUpdatePackageVersion() : PatchState("Get the latest resource version!") {}

 private:
  Routine Work() override;
  void OnFailed(const std::string& error) override;
};

class FsmUpdatePackageManifest : public PatchState {
 public:
  FsmUpdatePackageManifest() : PatchState("Update resource list!") {}

 private:
  Routine Work() override;
  void OnFailed(const std::string& error) override;

  bool _isRetry = false;
};

class FsmCreatePackageDownloader : public PatchState {
 public:
  FsmCreatePackageDownloader() : PatchState("Create patch downloader!") {}

 private:
  Routine Work() override;
};

class FsmDownloadPackageFiles : public PatchState {
 public:
  FsmDownloadPackageFiles() : PatchState("Start downloading patch files!") {}

 private:
  Routine Work() override;
};

class FsmDownloadPackageOver : public PatchState {
  Routine Work() override;
};

class FsmClearPackageCache : public PatchState {
 public:
  FsmClearPackageCache() : PatchState("Clear unused cache files!") {}

 private:
  Routine Work() override;
};

class FsmUpdaterDone : public PatchState {
 public:
  // Whether the package is open for use.
  bool IsFinished() const { return _finished; }

 private:
  Routine Work() override;

  bool _finished = false;
};

}  // namespace tarnwick
