/*
 * Keeps one dispatcher object and files callbacks by frame phase; ListOf picks the list for both
 * TryAdd and TryRemove, so they agree on where an action is kept.
 */
#include "framework/frame_helper.h"

#include "engine/scene/scene.h"

namespace tarnwick {

REGISTER_COMPONENT(FrameHelper);

void FrameHelper::CheckInstance() {
  if (!Exists()) CreateIns(CurrentScene().Find("KvGameFramework"));
}

void FrameHelper::CreateIns(ObjectHandle parent) {
  // Overwrites the stored instance even when there is nothing to adopt, so a call without a parent
  // makes a new dispatcher each time; CheckInstance asks Exists() first.
  Stored() = parent ? parent->GetInChildren<FrameHelper>() : nullptr;
  if (Exists()) return;
  const ObjectHandle object = SceneObject::Create(std::string(NAME), parent.Get());
  object->survivesSceneLoads = !parent;
  Stored() = object->Add<FrameHelper>();
}

void FrameHelper::TryAdd(FrameUpdateType type, Action action) {
  if (auto* list = ListOf(type)) list->AddUnique(std::move(action));
}

void FrameHelper::TryRemove(FrameUpdateType type, const Action& action) {
  if (auto* list = ListOf(type)) list->Remove(action);
}

CallbackList<>* FrameHelper::ListOf(FrameUpdateType type) {
  switch (type) {
    case FrameUpdateType::UPDATE: return &_updateActions;
    case FrameUpdateType::FIXEDUPDATE: return &_fixedUpdateActions;
    case FrameUpdateType::LATEUPDATE: return &_lateUpdateActions;
  }
  // A type outside the enum gets null, which both callers skip.
  return nullptr;
}

}  // namespace tarnwick
