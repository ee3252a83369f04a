/*
 * Wires the update's steps into one state machine and lets the window's requests continue or
 * repeat them. The constructor adds the nodes, ties each request to the steps it may follow and
 * fills the blackboard; Run then enters the first step and looks each frame whether the last has
 * finished. Steps that succeed move the machine on themselves, so requests matter after a failure
 * or when found files await the player's consent.
 */
#include "shell/patch/patch_operation.h"

#include <algorithm>
#include <array>

#include "shell/patch/patch_event_define.h"
#include "shell/patch/patch_states.h"

namespace tarnwick {

// At any other time the request comes from a message box that is out of date.
template <class Request, class To, class... From>
void PatchOperation::Allow(const From&... from) {
  m_EventGroup.Listen<Request>(this,
                               [this, steps = std::array<const PatchState*, sizeof...(From)>{&from...}] {
                                 if (std::ranges::any_of(steps, &PatchState::IsWaiting))
                                   m_Machine.ChangeState<To>();
                               });
}

PatchOperation::PatchOperation(const std::string& packageName, const std::string& buildPipeline,
                               PlayMode playMode) {
  using User = PatchUserEventDefine;
  // Allow keeps pointers to these nodes in its listeners, so they must stay at the same address in
  // the machine.
  const auto& initialize = m_Machine.AddNode<FsmInitializePackage>();
  const auto& version = m_Machine.AddNode<FsmUpdatePackageVersion>();
  const auto& manifest = m_Machine.AddNode<FsmUpdatePackageManifest>();
  const auto& downloader = m_Machine.AddNode<FsmCreatePackageDownloader>();
  const auto& files = m_Machine.AddNode<FsmDownloadPackageFiles>();
  const auto& over = m_Machine.AddNode<FsmDownloadPackageOver>();
  const auto& clear = m_Machine.AddNode<FsmClearPackageCache>();
  _done = &m_Machine.AddNode<FsmUpdaterDone>();
  Allow<User::UserTryInitialize, FsmInitializePackage>(initialize);
  Allow<User::UserTryUpdatePackageVersion, FsmUpdatePackageVersion>(version);
  Allow<User::UserTryUpdatePatchManifest, FsmUpdatePackageManifest>(manifest);
  Allow<User::UserBeginDownloadWebFiles, FsmDownloadPackageFiles>(downloader);
  // Whatever fails once the manifest is in, a new downloader fetches what is still missing and goes on.
  Allow<User::UserTryDownloadWebFiles, FsmCreatePackageDownloader>(downloader, files, over, clear, *_done);
  // FsmInitializePackage reads from the blackboard as soon as Run enters it, so the values are set
  // here.
  m_Machine.SetBlackboardValue(PatchKey::PackageName, packageName);
  m_Machine.SetBlackboardValue(PatchKey::PlayMode, playMode);
  m_Machine.SetBlackboardValue(PatchKey::BuildPipeline, buildPipeline);
}

Routine PatchOperation::Run() {
  m_Machine.Run<FsmInitializePackage>();
  while (!m_Machine.IsIn<FsmUpdaterDone>() || !_done->IsFinished()) co_await NextFrame();
  // From here on, a late request cannot move the finished machine.
  m_EventGroup.RemoveAllListeners();
}

}  // namespace tarnwick
