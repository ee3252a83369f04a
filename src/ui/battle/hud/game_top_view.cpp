/*
 * Keeps the top strip's numbers current and reports the visible part of the battlefield to the
 * world. Events refresh coins, progress, coupons and health, while a frame callback recomputes the
 * view area and rewrites the coins. Subscriptions and the callback last from enabling to
 * disabling.
 */
#include "ui/battle/hud/game_top_view.h"

#include "battle/entity/player_entity.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/frame_helper.h"
#include "framework/game_util.h"
#include "framework/messages/user_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/popups/stop_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

REGISTER_WINDOW(GameTopViewController);

void GameTopView::OnInit() {
  for (const char* corner : {"Area/LeftTop", "Area/RightTop", "Area/LeftBottom", "Area/RightBottom"})
    m_Corners.push_back(Require(corner));
  m_CoinText = Require<Text>("SafeArea/Top/Coin/Text");
  m_ProgressText = Require<Text>("SafeArea/Top/Progress/Text");
  m_ADText = Require<Text>("SafeArea/Top/Ad/Text");
  m_HealthSliderObj = Require("SafeArea/Top/HealthBar");
  m_HealthSlider = m_HealthSliderObj->Require<Slider>("Slider");
  m_HealthText = m_HealthSliderObj->Require<Text>("Handle/HpText");
  BindButton("SafeArea/Top/Pause/Btn", {this, &GameTopView::OnPause});
  RefreshData();
}

void GameTopView::OnEnable(const WindowArgs&) {
  using namespace EventNameDefine;
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &GameTopView::OnUpdate});
  m_NamedEvents.Listen<RefreshTopDataEventMessage>(REFRESHTOPDATA, this, &GameTopView::RefreshData);
  m_NamedEvents.Listen<UpdateCoinTextEventMessage>(UPDATECOINTEXT, this, &GameTopView::SetCoinText);
  m_NamedEvents.Listen<RefreshPlayerHpEventMessage>(REFRESHPLAYERHP, this, &GameTopView::RefreshPlayerHealth);
  m_NamedEvents.Listen<ToggleTopUIHealthBarStateEventMessage>(TOGGLETOPUIHEALTHBAR, this,
                                                              &GameTopView::ToggleHealthBarState);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged>(this, &GameTopView::RefreshData);
  // Shows the health already known on enabling, without waiting for an event. A value of zero or
  // less leaves the bar as it is.
  if (const float hp = GameWorldManager::Ins().GetCarInitHp(); hp > 0)
    RefreshPlayerHealth(RefreshPlayerHpEventMessage(hp));
}

void GameTopView::OnDisable() {
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE, {this, &GameTopView::OnUpdate});
  m_NamedEvents.RemoveAllListeners();
  m_EventGroup.RemoveAllListeners();
}

void GameTopView::OnUpdate() {
  // Each corner becomes a rectangle without size at its world position, and their union is the
  // visible area. The order of the corners therefore doesn't matter. It is rebuilt every frame, so
  // it follows any movement of the view.
  std::optional<Rect> area;
  for (const ObjectHandle corner : m_Corners) {
    const Rect point = Rect::Around(GameUtil::UIPositionToWorldPosition(corner->Position()), {});
    area = area ? area->Union(point) : point;
  }
  CurrentBattle().ScreenArea = area;
  SetCoinText();
}

// A node that is already won or lost plays out to its end.
void GameTopView::OnPause() {
  if (GameGuideHub::Ins().IsShowGuide()) return;
  const auto world = GameWorldManager::Ins().GetBattleWorld();
  const PlayerEntity* car = world ? world->GetPlayerEntity() : nullptr;
  // With no world or no car, as between fights, pausing is allowed. With a car, the battle must be
  // running and the car alive.
  if (car && (!world->GetIsBattleStart() || car->IsDead)) return;
  UIManager::Ins().Show<StopViewController>();
}

void GameTopView::RefreshData() {
  const GameWorldManager& run = GameWorldManager::Ins();
  SetCoinText();
  // An endless run has no last node to show: node 7 reads "7" there and "7/20" in a run of 20
  // nodes.
  m_ProgressText->SetText(
      Format(run.IsEndlessMode() ? "{0}" : "{0}/{1}", run.GetLevelNode(), run.GetLevelNodeAll()));
  m_ADText->SetText(GameWorldManager::GetAdCoin());
}

void GameTopView::SetCoinText() { m_CoinText->SetText(GameWorldManager::Ins().GetCoin()); }

void GameTopView::RefreshPlayerHealth(const RefreshPlayerHpEventMessage& message) {
  // The message carries full health, and the run's change is added to it, so a loss counts as
  // negative: 100 with -30 shows 70. The floor at zero keeps a larger loss from showing a negative
  // number.
  const int left = std::max(ToInt(message.Hp + GameWorldManager::Ins().GetReduceHealthVal()), 0);
  // The range is set before the value, so that the value is placed on the new scale.
  m_HealthSlider->SetRange(0, message.Hp);
  m_HealthSlider->SetValue(static_cast<float>(left));
  m_HealthText->SetText(left);
}

void GameTopView::ToggleHealthBarState(const ToggleTopUIHealthBarStateEventMessage& message) {
  m_HealthSliderObj->SetActive(message.active);
}

}  // namespace tarnwick
