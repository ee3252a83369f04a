#pragma once

#include <string_view>
#include <utility>

#include "engine/core/sole_instance.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

enum class FrameUpdateType { UPDATE, FIXEDUPDATE, LATEUPDATE };

// Lets objects that are not components take part in the frame. Each list is called oldest first, as it stood
// when the walk began; an action that throws ends that walk.
class FrameHelper : public Component, public SoleInstance<FrameHelper, Handle<FrameHelper>> {
 public:
  static constexpr std::string_view NAME = "FrameHelper";

  static void CreateFrameHelper() { CheckInstance(); }
  // Makes the dispatcher unless there is one.
  static void CheckInstance();
  // Adopts the dispatcher on or below parent, or makes one there. Without a parent it survives scene loads.
  static void CreateIns(ObjectHandle parent);

  static RoutineHandle StartCo(Routine routine) { return StartRoutine(Ins(), std::move(routine)); }
  static void StopCo(RoutineHandle routine) { routine.Stop(); }

  void AddUpdate(FrameUpdateType type, Action action) { TryAdd(type, std::move(action)); }
  void RemoveUpdate(FrameUpdateType type, const Action& action) { TryRemove(type, action); }
  // Adding an action that is in the list, or removing one that is not, does nothing.
  void TryAdd(FrameUpdateType type, Action action);
  void TryRemove(FrameUpdateType type, const Action& action);

  void OnUpdate() override { _updateActions.CallUnguarded(); }
  void OnFixedUpdate() override { _fixedUpdateActions.CallUnguarded(); }
  void OnLateUpdate() override { _lateUpdateActions.CallUnguarded(); }

 private:
  CallbackList<>* ListOf(FrameUpdateType type);

  CallbackList<> _updateActions;
  CallbackList<> _lateUpdateActions;
  CallbackList<> _fixedUpdateActions;
};

}  // namespace tarnwick
