#pragma once

#include "framework/messages/event_name_define.h"
#include "framework/named_event_group.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace tarnwick {

// The strip above both the preparation screen and the fight: pause, coins, progress, coupons and, between
// fights, the car's health. Its corner markers tell the world which part of the battlefield is in view.
class GameTopView : public BaseView {
 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;
  void OnUpdate();

  void OnPause();
  void RefreshData();
  void SetCoinText();
  void RefreshPlayerHealth(const RefreshPlayerHpEventMessage& message);
  void ToggleHealthBarState(const ToggleTopUIHealthBarStateEventMessage& message);

  std::vector<ObjectHandle> m_Corners;
  Handle<Text> m_CoinText;
  Handle<Text> m_ProgressText;
  Handle<Text> m_ADText;
  Handle<Slider> m_HealthSlider;
  Handle<Text> m_HealthText;
  ObjectHandle m_HealthSliderObj;
  EventGroup m_EventGroup;
  NamedEventGroup m_NamedEvents;
};

class GameTopViewController : public WindowController<GameTopView, WindowLayer::CHILD, CacheTime::ONCE> {};

}  // namespace tarnwick
