#pragma once

#include <initializer_list>

#include "framework/messages/game_guide_event_define.h"

namespace tarnwick {

// Hears from the screens that something is ready to be pointed at, and decides whether a step of a guide
// follows. The steps themselves are in guide_steps.h.
class GameGuideHandler : public Object {
 public:
  void Init();
  void Dispose() { _eventGroup.RemoveAllListeners(); }

  // Runs the action if the step has not been shown in this run and is the first of its guide or follows the
  // one before it.
  void StartGameGuide(int bIndex, int sIndex, const Action& action) const;

 private:
  using Events = GameGuideEventDefine;

  struct AnnouncedStep {
    int sIndex;
    void (*show)();
  };

  template <class M>
  void Hear(void (GameGuideHandler::*handler)(const M&));
  // Of the guide's steps listed, the one that the message announces, through the gate.
  void StartAnnounced(const Events::OnLoad& message, int bIndex, std::initializer_list<AnnouncedStep> steps);
  // The step that points at a card of the equipment tab.
  void StartOnCard(const Events::OnLoadPos& message, int bIndex, void (*show)(Vec2));

  // One handler for each guide, which hears every class of message that a step of its own may follow and
  // acts on its own key alone, so that of the handlers that hear a message, at most one acts.
  void OnLoadEvent(const Events::OnLoadCombatScene& message);
  void OnLoadEvent(const Events::OnLoadHomeScene& message);
  void OnLoadEvent(const Events::OnLoadFunc& message);
  void OnFirstGameEvent(const Events::OnLoad1_3& message);
  void OnFirstGameEvent(const Events::OnLoadPath& message);
  void OnFirstGameEvent(const Events::OnLoad1_6& message);
  void OnFirstGameEvent(const Events::OnLoad& message);
  void OnUpgradeEquipEvent(const Events::OnLoad& message);
  void OnUpgradeEquipEvent(const Events::OnLoadPos& message);
  void OnNewEquipEvent(const Events::OnLoad& message);
  void OnNewEquipEvent(const Events::OnLoadPos& message);
  void OnNewEquipEvent(const Events::OnEquipEmpty& message);
  void OnAddGridEvent(const Events::OnLoadTrans& message);
  void OnAddGridEvent(const Events::OnLoad& message);
  void OnAddGridEvent(const Events::OnLoadPath& message);
  void OnAddSecondaryEquip(const Events::OnLoad& message);
  void OnMainTask(const Events::OnLoad& message);
  void OnMainTask(const Events::OnLoadTrans& message);
  void OnPassLevel();

  EventGroup _eventGroup;
};

}  // namespace tarnwick
