/*
 * Runs the wheel popup: it shows the hub's prizes in a ring of cells, starts a spin for diamonds
 * or a watched video, and refills the ring. StartSpin draws the result first; StartWheel then
 * schedules one pass of the light at a time, PassLightOn moves it from cell to cell, and the last
 * pass ends in GetReward, whose popup leads back to SettleSpin. RefreshBtn reads _state, so every
 * change of state must come before it. The cooldown of the refill button runs beside this in a
 * frame update.
 */
#include "ui/home/wheel/prize_wheel_view.h"

#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/frame_helper.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/audio_manager.h"
#include "shell/global_config.h"
#include "shell/time_manager.h"
#include "shell/video/advertisement.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/countdown_text.h"

namespace tarnwick {
namespace {

constexpr int kFewestPasses = 4;
constexpr int kMostPasses = 5;
constexpr int kFirstSpeedOffset = 2;
constexpr float kShortestInterval = 0.02f;
constexpr float kLongestInterval = 2;
constexpr float kSlowingPerOffset = 0.01f;
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.1f;
constexpr int kTickSound = 23;
constexpr float kFullTurn = 360;
constexpr int kFramesBeforeGathering = 3;
constexpr float kGatherSeconds = 0.3f;
constexpr float IntervalTime = 1;

PrizeWheelHub& Hub() { return PrizeWheelHub::Ins(); }

bool CanAffordSpin() { return UserHub::Ins().GetDiamondNum() >= GlobalConfig::PrizeWheelCost(); }

DateTime LastTick() { return TimeManager::Ins().GetServerDateTime(false); }

// Both ways of filling the slots pass through here, so a ring whose prizes are all won is replaced
// whether or not isRefresh is set.
void ForgetPrizesIfDue(bool isRefresh) {
  if (isRefresh || Hub().IsGetAllReward()) Hub().RefreshPrizeWheelData();
}

}  // namespace

REGISTER_WINDOW(PrizeWheelController);

void PrizeWheelController::OnEnable(const WindowArgs&) {
  m_EventGroup.Listen<UserEventDefine::RefrashAllDaily>(View().Get(), &PrizeWheelView::OnNewDay);
}

void PrizeWheelView::OnInit() {
  prizeWheel = Require("SafeArea/BG/Wheel");
  itemCellList = prizeWheel->GetAllInChildren<ItemCell>();
  // The place in this list is the slot number. Names are compared as numbers, so 10 comes after 9,
  // and stoi throws on a name that does not begin with one.
  std::ranges::sort(itemCellList, {}, [](Handle<ItemCell> cell) { return std::stoi(cell->Host().name); });
  // Taken after the sort, so that both lists share their index, and before any tween moves a cell.
  for (const auto& cell : itemCellList) _slotPlaces.push_back(cell->Host().AnchoredPosition());
  leftBtn = BindButton("SafeArea/Down/LeftBtn", {this, &PrizeWheelView::StartByCost});
  rightBtn = BindButton("SafeArea/Down/RightBtn", {this, &PrizeWheelView::StartByAD});
  refreshBtn = BindButton("SafeArea/BG/RefreshBtn", {this, &PrizeWheelView::RefreshPrizeWheel});
  closeBtn = BindButton("SafeArea/BG/CloseBtn", {this, [this] { CloseSelf(); }});
}

void PrizeWheelView::OnEnable(const WindowArgs&) {
  SetPrizeWheel(false);
  SetRefreshTime();
  RefreshBtn();
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &PrizeWheelView::UpdatePrizeWheel});
}

void PrizeWheelView::OnDisable() {
  _gathering.Stop();
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE, {this, &PrizeWheelView::UpdatePrizeWheel});
}

// A spin keeps the prizes that it began with, and is followed by a redraw in any case.
void PrizeWheelView::OnNewDay() {
  if (_state != State::Idle) return;
  SetPrizeWheel(false);
  RefreshBtn();
}

void PrizeWheelView::SetPrizeWheel(bool isRefresh) {
  ForgetPrizesIfDue(isRefresh);
  for (int slot = 0; slot < SlotCount(); ++slot) {
    SelectPrizeItem(slot, false);
    itemCellList[slot]->Host().Require("Get")->SetActive(Hub().IsGetReward(slot));
    const ItemData prize = Hub().GetItemByIndex(slot);
    if (prize.Id != 0) itemCellList[slot]->Init(prize.Id, prize.Num, true, 1);
  }
}

void PrizeWheelView::SetPrizeWheelAnim(bool isRefresh) {
  ForgetPrizesIfDue(isRefresh);
  _gathering.Stop();
  _gathering = StartRoutine(this, DelayInit(isRefresh));
}

Routine PrizeWheelView::DelayInit(bool isRefresh) {
  for (int frame = 0; frame < kFramesBeforeGathering; ++frame) co_await EndOfFrame();
  const Vec2 middle = prizeWheel->Require("Void")->AnchoredPosition();
  Tween last;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    SceneObject& cell = itemCellList[slot]->Host();
    // Cells may still be on the move from an earlier gathering. The yoyo returns each to where it
    // starts, so it must start from its own place.
    cell.SetAnchoredPosition(_slotPlaces[slot]);
    last =
        TweenAnchoredPosition(cell, middle, kGatherSeconds).Loops(2, LoopKind::Yoyo).Ease(Easing::OutQuart);
  }
  // Two loops of 0.3 seconds take the cells to the middle and back in 0.6. All tweens are equally
  // long, so the end of the last stands for them all, and the slots are filled when the cells are
  // back.
  last.OnComplete({this, [this, isRefresh] { SetPrizeWheel(isRefresh); }});
}

void PrizeWheelView::SelectPrizeItem(int slot, bool isSelect) {
  const SceneObject& cell = itemCellList[slot]->Host();
  const auto frame = cell.Require<Image>("ItemFrame");
  frame->SetSprite(LoadSprite("PrizeWheelViewAtlas", isSelect ? "SelectBG" : "ItemBG"));
  frame->SetNativeSize();
  cell.Require("BG/Flush")->SetActive(isSelect);
  // Putting a light out neither turns the needle nor ticks, so a step from one slot to the next
  // sounds once.
  if (!isSelect) return;
  // The slots share the full turn evenly: with 8 of them, slot 2 turns the needle to -360 * 2 / 8
  // = -90 degrees.
  prizeWheel->Require("Void/Needle")
      ->SetLocalRotation(-kFullTurn * static_cast<float>(slot) / static_cast<float>(SlotCount()));
  if (AudioManager::Exists()) AudioManager::Ins().PlayEffect(kTickSound);
}

void PrizeWheelView::RefreshBtn() {
  const bool isSpinning = _state == State::Spinning;
  const bool hasVideoSpin = !Hub().PrizeWheelData().IsAD();
  closeBtn->SetLock(isSpinning);
  leftBtn->SetLock(isSpinning || !CanAffordSpin());
  leftBtn->Host().Require<Text>("Text")->SetText(GlobalConfig::PrizeWheelCost());
  rightBtn->SetLock(isSpinning || !hasVideoSpin);
  rightBtn->SetRedPointActive(hasVideoSpin && !isSpinning);
}

void PrizeWheelView::StartByCost() {
  if (CanAffordSpin()) StartSpin(WheelSpin::Payment::Diamonds);
}

void PrizeWheelView::StartByAD() {
  if (Hub().PrizeWheelData().IsAD()) return;
  // Bound to the hub rather than to this window, so that a watched video still counts once the
  // window is gone.
  Advertisement::Instance().ShowRewardAd({&Hub(), [wheel = Handle<PrizeWheelView>(this)](bool wasWatched) {
                                            if (wasWatched) StartRoutine(&Hub(), SpinForVideo(wheel));
                                          }});
}

Routine PrizeWheelView::SpinForVideo(Handle<PrizeWheelView> wheel) {
  while (wheel && wheel->_state != State::Idle) co_await NextFrame();
  // The window may have been closed, or closed and opened again, in the meantime, so it is looked
  // up now.
  if (const auto shown = UIManager::Ins().GetWindow<PrizeWheelController>()) {
    shown->View()->StartSpin(WheelSpin::Payment::Video);
  } else if (const auto spin = WheelSpin::Draw(WheelSpin::Payment::Video)) {
    const ItemData prize = Hub().GetItemByIndex(spin->rewardIndex);
    spin->Offer({{prize.Id, prize.Num}}, {});
  }
}

void PrizeWheelView::StartSpin(WheelSpin::Payment payment) {
  const auto spin = WheelSpin::Draw(payment);
  if (!spin) return SetPrizeWheelAnim(true);
  wheelCount = Random::RangeInclusive(kFewestPasses, kMostPasses);
  speedOffset = kFirstSpeedOffset;
  interval = kShortestInterval;
  _state = State::Spinning;
  RefreshBtn();
  StartWheel(*spin);
}

void PrizeWheelView::StartWheel(WheelSpin spin) {
  if (wheelCount <= 0) return SettleSpin();  // the slot drawn has no cell
  --wheelCount;
  // From the start values the passes run at 0.05, 0.09, 0.14, 0.20 and, if there is a fifth, 0.27
  // seconds per slot, as speedOffset grows by one each time.
  interval = std::min(interval + static_cast<float>(++speedOffset) * kSlowingPerOffset, kLongestInterval);
  for (int slot = 0; slot < SlotCount(); ++slot) SelectPrizeItem(slot, slot == 0);
  for (int slot = 0; slot < SlotCount(); ++slot) {
    // All steps of a pass are scheduled at once: at 0.05 seconds per slot, slot 3 is done after
    // 0.05 * 3 + 0.1 = 0.25. Only the last pass ends early, at the slot drawn, which is lit by
    // then.
    const bool isEnd = wheelCount == 0 && slot == spin.rewardIndex;
    PunchScale(itemCellList[slot]->Host(), Vec2(kPunch), kPunchSeconds, 0, 0)
        .Delay(interval * static_cast<float>(slot))
        .OnComplete({this, [=, this] { isEnd ? GetReward(spin) : PassLightOn(slot, spin); }});
    if (isEnd) break;
  }
}

void PrizeWheelView::PassLightOn(int slot, const WheelSpin& spin) {
  SelectPrizeItem(slot, false);
  slot + 1 < SlotCount() ? SelectPrizeItem(slot + 1, true) : StartWheel(spin);
}

void PrizeWheelView::GetReward(const WheelSpin& spin) {
  _state = State::Offering;
  RefreshBtn();
  // The spin is booked before this action runs, so SettleSpin sees the hub as the booking left it.
  spin.Offer(itemCellList[spin.rewardIndex]->GetItem(),
             {this, [this, slot = spin.rewardIndex] {
                SelectPrizeItem(slot, false);
                itemCellList[slot]->Host().Require("Get")->SetActive(true);
                SettleSpin();
              }});
}

void PrizeWheelView::SettleSpin() {
  _state = State::Idle;
  Hub().IsGetAllReward() ? SetPrizeWheelAnim(false) : SetPrizeWheel(false);
  RefreshBtn();
}

void PrizeWheelView::RefreshPrizeWheel() {
  // The new prizes and the cooldown are recorded even if the window has closed; only what is on
  // show needs it.
  const auto rollAgain = [wheel = Handle<PrizeWheelView>(this)](bool wasWatched) {
    if (!wasWatched) return;
    Hub().RefreshPrizeWheelData();
    Hub().PrizeWheelData().SetRefreshRecordTime(LastTick().AddSeconds(GlobalConfig::PrizeWheelRefreshCD()));
    if (wheel) {
      wheel->SetPrizeWheelAnim(true);
      wheel->SetRefreshTime();
    }
    RedPointEventDefine::RefreshLevelView::SendEventMessage();
  };
  Advertisement::Instance().ShowRewardAd({&Hub(), rollAgain});
}

void PrizeWheelView::SetRefreshTime() {
  isRefreshCD = Hub().IsRefreshCD(LastTick());
  // The record time is the cooldown's end, so this is the time left, which UpdatePrizeWheel then
  // counts down without asking the hub again.
  refreshGap = Hub().PrizeWheelData().RefreshRecordTime() - LastTick();
  ShowCooldown();
}

void PrizeWheelView::UpdatePrizeWheel() {
  recordTime -= Time::Delta();
  if (recordTime > 0) return;
  recordTime = IntervalTime;
  refreshGap -= TimeSpan::FromSeconds(IntervalTime);
  // A gap of 2.5 seconds goes to 1.5, 0.5 and -0.5, so the cooldown ends at the third tick; a gap
  // of exactly zero still shows.
  if (refreshGap < TimeSpan()) isRefreshCD = false;
  ShowCooldown();
}

void PrizeWheelView::ShowCooldown() {
  const auto refreshTime = Require<QbText>("SafeArea/BG/Time");
  refreshTime->Host().SetActive(isRefreshCD);
  if (isRefreshCD) refreshTime->SetText(CountdownText(refreshGap));
  for (const char* part : {"Text", "Icon"}) refreshBtn->Host().Require(part)->SetActive(!isRefreshCD);
  refreshBtn->SetLock(isRefreshCD);
  refreshBtn->SetRedPointActive(!isRefreshCD);
}

}  // namespace tarnwick
