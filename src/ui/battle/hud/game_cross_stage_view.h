#pragma once

#include "framework/messages/event_name_define.h"
#include "framework/named_event_group.h"
#include "ui/framework/base_controller.h"

namespace tarnwick {

// The curtain that hides the change from a won fight to the next preparation. It waits beyond the screen's
// right edge, slides in with the first step and leaves to the left with the second.
class GameCrossStageView : public BaseView {
 private:
  static constexpr float MaskWidth = 1500;
  static constexpr float Duration = 1;

  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;

  void CrossStage(const CrossStageEventMessage& message);
  void MoveStepOne();
  void MoveStepTwo();
  Vec2 PassedPosition() const;

  ObjectHandle m_Left;
  ObjectHandle m_Right;
  ObjectHandle m_Move;
  Vec2 m_InitPosition;  // from its anchor, so that it holds whatever the screen's size
  Tween m_MoveTween;
  NamedEventGroup m_NamedEvents;
};

class GameCrossStageViewController
    : public WindowController<GameCrossStageView, WindowLayer::GUIDE, CacheTime::MAX> {};

}  // namespace tarnwick
