#pragma once

#include "engine/core/event_bus.h"
#include "engine/core/module.h"
#include "engine/core/state_machine.h"
#include "framework/messages/scene_event_define.h"

namespace tarnwick {

// Owns the game's states (start-up, home and battle), and changes between them at the scene messages.
class GameManager : public ModuleSingleton<GameManager> {
 public:
  void Run();

  template <class State>
  bool IsIn() const {
    return m_Machine.IsIn<State>();
  }

 private:
  void OnCreate() override;
  void OnHandleEventMessage(const SceneEventDefine::ChangeToHomeScene& message);
  void OnHandleEventMessage(const SceneEventDefine::ChangeToBattleScene& message);

  bool m_IsRun = false;
  EventGroup m_EventGroup;
  StateMachine m_Machine{this};
};

}  // namespace tarnwick
