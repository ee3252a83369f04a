/*
 * Moves a curtain across the screen in steps named by an event: the first brings it in, the second
 * takes it out, and other values place it past the screen at once. One tween handle is shared, so
 * a new step stops the last.
 */
#include "ui/battle/hud/game_cross_stage_view.h"

namespace tarnwick {

REGISTER_WINDOW(GameCrossStageViewController);

void GameCrossStageView::OnInit() {
  m_Left = Require("SafeArea/Left");
  m_Right = Require("SafeArea/Right");
  m_Move = Require("SafeArea/Move");
  m_InitPosition = m_Move->AnchoredPosition();
}

void GameCrossStageView::OnEnable(const WindowArgs&) {
  m_NamedEvents.Listen<CrossStageEventMessage>(EventNameDefine::CROSSSTAGE, this,
                                               &GameCrossStageView::CrossStage);
}

void GameCrossStageView::OnDisable() {
  m_MoveTween.Kill();
  m_NamedEvents.RemoveAllListeners();
}

void GameCrossStageView::CrossStage(const CrossStageEventMessage& message) {
  m_MoveTween.Kill();
  switch (message.step) {
    case 1: return MoveStepOne();
    case 2: return MoveStepTwo();
    default: return m_Move->SetAnchoredPosition(PassedPosition());
  }
}

void GameCrossStageView::MoveStepOne() {
  // Starts from the stored position, wherever the previous crossing left the curtain.
  m_Move->SetAnchoredPosition(m_InitPosition);
  m_MoveTween = TweenAnchoredPosition(m_Move, m_InitPosition - Vec2(MaskWidth, 0), Duration);
}

void GameCrossStageView::MoveStepTwo() {
  m_MoveTween = TweenAnchoredPosition(m_Move, PassedPosition(), Duration);
}

Vec2 GameCrossStageView::PassedPosition() const {
  // The two markers give the screen's width: at 1080, the curtain ends 2580 left of its start.
  const float screenWidth = m_Right->LocalPosition().x - m_Left->LocalPosition().x;
  return m_InitPosition - Vec2(screenWidth + MaskWidth, 0);
}

}  // namespace tarnwick
