#pragma once

#include "engine/core/event_bus.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

class QbButton;

// The card that leads to the endless road, with a taste of what can be won there.
class ActivityCell : public BaseCell {
  void OnStart() override;
  void Disable() override { m_EventGroup.RemoveAllListeners(); }

  void RefreshRedPoint();
  void Enter();

  Handle<QbButton> startBtn;
  EventGroup m_EventGroup;
};

}  // namespace tarnwick
