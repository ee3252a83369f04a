#include "shell/patch/patch_operation.h"

#include "shell/patch/patch_event_define.h"
#include "shell/patch/patch_states.h"

namespace tarnwick {

// Adds the step From, and lets a request lead on from it while it stands waiting. At any other time the
// request comes from a message box that is out of date.
template <class Request, class From, class To>
void PatchOperation::Allow() {
  const From& from = m_Machine.AddNode<From>();
  m_EventGroup.Listen<Request>(this, [this, &from] {
    if (from.IsWaiting()) m_Machine.ChangeState<To>();
  });
}

PatchOperation::PatchOperation(const std::string& packageName, const std::string& buildPipeline,
                               PlayMode playMode) {
  using User = PatchUserEventDefine;
  Allow<User::UserTryInitialize, FsmInitializePackage>();
  Allow<User::UserTryUpdatePackageVersion, FsmUpdatePackageVersion>();
  Allow<User::UserTryUpdatePatchManifest, FsmUpdatePackageManifest>();
  Allow<User::UserBeginDownloadWebFiles, FsmCreatePackageDownloader, FsmDownloadPackageFiles>();
  Allow<User::UserTryDownloadWebFiles, FsmDownloadPackageFiles, FsmCreatePackageDownloader>();
  m_Machine.AddNode<FsmDownloadPackageOver>();
  m_Machine.AddNode<FsmClearPackageCache>();
  m_Machine.AddNode<FsmUpdaterDone>();
  m_Machine.SetBlackboardValue(PatchKey::PackageName, packageName);
  m_Machine.SetBlackboardValue(PatchKey::PlayMode, playMode);
  m_Machine.SetBlackboardValue(PatchKey::BuildPipeline, buildPipeline);
}

Routine PatchOperation::Run() {
  m_Machine.Run<FsmInitializePackage>();
  while (!m_Machine.IsIn<FsmUpdaterDone>()) co_await NextFrame();
  m_EventGroup.RemoveAllListeners();
}

}  // namespace tarnwick
