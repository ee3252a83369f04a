#pragma once

#include "framework/messages/game_guide_event_define.h"

namespace tarnwick {

// Hears from the screens that something is ready to be pointed at, and decides whether a step of a guide
// follows. The steps themselves are in guide_steps.h.
class GameGuideHandler : public Object {
 public:
  void Init();
  void Dispose() { _eventGroup.RemoveAllListeners(); }

 private:
  using Events = GameGuideEventDefine;

  void OnLoadCombatScene(const Events::OnLoadCombatScene& message);
  void OnLoadHomeScene(const Events::OnLoadHomeScene& message);
  void OnLoadFunc();
  void OnLoad(const Events::OnLoad& message);
  void OnLoad1_3();
  void OnLoad1_6(const Events::OnLoad1_6& message);
  void OnLoadPos(const Events::OnLoadPos& message);
  void OnLoadTrans(const Events::OnLoadTrans& message);
  void OnLoadPath(const Events::OnLoadPath& message);
  void OnEquipEmpty();
  void OnPassLevel();

  EventGroup _eventGroup;
};

}  // namespace tarnwick
