#pragma once

#include "framework/named_event_group.h"
#include "ui/battle/hud/ultimate_panel.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Slider;
class UiSkeleton;
}  // namespace engine

namespace tarnwick {

class PlayerEntity;

// The fight's heads-up display: the car's bars, the chosen skills, the ultimate, a warning while the car is
// being hit, and the banners that open and close a node. From the first fight on it stays shown, behind the
// preparation screen between nodes.
class GameBattleView : public BaseView {
 private:
  static constexpr double refreshInterval = 0.3;
  static constexpr double waringInterval = 2;

  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;
  void OnUpdate();

  void UpdateBars(const PlayerEntity& car);
  void UpdateWaring();
  void OnCarHit() { currentWaringTime = Time::Now(); }
  void RefreshAtrr();
  void PlayRegionThrough() { PlayBanner(_areaCompleteSG); }
  void PlayActionBegins();
  static void OfferOwedChoice();
  static void PlayBanner(Handle<UiSkeleton> banner);

  Owned<UltimatePanel> _ultimate;
  ObjectHandle AttrContent;
  Handle<Text> _hpText;
  Handle<Text> _shieldText;
  Handle<Slider> _expSlider;
  Handle<Text> _extLevelText;
  Handle<UiSkeleton> _startActionSG;
  Handle<UiSkeleton> _areaCompleteSG;
  ObjectHandle waringObj;
  Handle<Slider> _healthSlider;
  Handle<Image> _shieldImage;
  Handle<UiSkeleton> _healthBarAnim;

  EventGroup m_EventGroup;
  NamedEventGroup m_NamedEvents;
  double currentTime = -refreshInterval;  // of the bars' last refresh
  double currentWaringTime = -waringInterval;
};

class GameBattleViewController
    : public WindowController<GameBattleView, WindowLayer::WINDOW, CacheTime::ONCE> {};

}  // namespace tarnwick
