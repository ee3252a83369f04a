/*
 * Carries the talk between the update's steps and the window: a step reports its state or a
 * failure, and the window answers with a request. PatchOperation heeds an answer only while a step
 * that allows it is waiting. In each Message, the types after the first repeat the struct's fields
 * in their order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// What the content update reports to its window.
struct PatchEventDefine {
  struct InitializeFailed : Message<InitializeFailed> {};
  struct PatchStatesChange : Message<PatchStatesChange, std::string> {
    std::string Tips;
  };
  struct FoundUpdateFiles : Message<FoundUpdateFiles, int, int64_t> {
    int TotalCount;
    int64_t TotalSizeBytes;
  };
  struct DownloadProgressUpdate : Message<DownloadProgressUpdate, int, int, int64_t, int64_t> {
    int TotalDownloadCount;
    int CurrentDownloadCount;
    int64_t TotalDownloadSizeBytes;
    int64_t CurrentDownloadSizeBytes;
  };
  struct PackageVersionUpdateFailed : Message<PackageVersionUpdateFailed> {};
  struct PatchManifestUpdateFailed : Message<PatchManifestUpdateFailed> {};
  // FileName holds the package's name when PatchState::OnFailed sends this.
  struct WebFileDownloadFailed : Message<WebFileDownloadFailed, std::string, std::string> {
    std::string FileName;
    std::string Error;
  };
};

// The window's answers.
struct PatchUserEventDefine {
  struct UserTryInitialize : Message<UserTryInitialize> {};
  struct UserBeginDownloadWebFiles : Message<UserBeginDownloadWebFiles> {};
  struct UserTryUpdatePackageVersion : Message<UserTryUpdatePackageVersion> {};
  struct UserTryUpdatePatchManifest : Message<UserTryUpdatePatchManifest> {};
  // Leads to a new downloader, not straight back to the files, so that what is missing is counted
  // again.
  struct UserTryDownloadWebFiles : Message<UserTryDownloadWebFiles> {};
};

}  // namespace tarnwick
