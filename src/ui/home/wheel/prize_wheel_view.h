#pragma once

#include <vector>

#include "data/item_data.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "ui/framework/base_controller.h"
#include "ui/home/wheel/wheel_spin.h"

namespace tarnwick {

class ItemCell;

// A ring of the day's prizes. A spin runs a light round it, ever slower, until it stops on the slot that the
// PrizeWheelHub has drawn. Once every prize is won, or for a video, the ring is filled anew.
class PrizeWheelView : public PopupView {
 private:
  friend class PrizeWheelController;

  enum class State { Idle, Spinning, Offering };

  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void OnDisable() override;
  void OnNewDay();

  // The slots. With `isRefresh`, or when all are won, their prizes are drawn again.
  void SetPrizeWheel(bool isRefresh);
  // The same, after the cells have gathered in the middle.
  void SetPrizeWheelAnim(bool isRefresh);
  Routine DelayInit(bool isRefresh);
  void SelectPrizeItem(int slot, bool isSelect);
  int SlotCount() const { return static_cast<int>(itemCellList.size()); }

  void RefreshBtn();
  void StartByCost();
  void StartByAD();
  // A video may end after the window was closed, or while another spin runs.
  static Routine SpinForVideo(Handle<PrizeWheelView> wheel);
  void StartSpin(WheelSpin::Payment payment);
  // One pass of the light.
  void StartWheel(WheelSpin spin);
  void PassLightOn(int slot, const WheelSpin& spin);
  void GetReward(const WheelSpin& spin);
  void SettleSpin();

  void RefreshPrizeWheel();
  void SetRefreshTime();
  void UpdatePrizeWheel();
  void ShowCooldown();

  ObjectHandle prizeWheel;
  std::vector<Handle<ItemCell>> itemCellList;
  std::vector<Vec2> _slotPlaces;
  RoutineHandle _gathering;
  Handle<QbButton> leftBtn;
  Handle<QbButton> rightBtn;
  Handle<QbButton> refreshBtn;
  Handle<QbButton> closeBtn;

  State _state = State::Idle;
  float interval = 0;  // seconds from one lit slot to the next
  int wheelCount = 0;  // passes still to run
  int speedOffset = 0;

  float recordTime = 0;  // until the cooldown's next tick
  bool isRefreshCD = false;
  TimeSpan refreshGap;
};

class PrizeWheelController : public WindowController<PrizeWheelView, WindowLayer::POP, CacheTime::ONCE> {
  void OnEnable(const WindowArgs& args) override;
};

}  // namespace tarnwick
