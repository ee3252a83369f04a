/*
 * Runs the garage tab, where the player pages through the cars, picks one to drive, unlocks it,
 * and upgrades it. The controller's CurrCarID is the shared state: the view and the upgrade rows
 * look up their car through it, so it has to change before anything is redrawn. Taps go to the
 * controller when they change the car or the page, and stay in the view when they open another
 * window or a tip. Changes made elsewhere arrive as events, each of which redraws only a part of
 * the tab.
 */
#include "ui/home/garage/garage_view.h"

#include "config/skill_tables.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/animation/ui_skeleton.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/log.h"
#include "framework/messages/garage_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/setting_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/table_manager.h"
#include "ui/framework/celebration.h"
#include "ui/framework/popups/tip_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/garage/car_advance_view.h"
#include "ui/home/garage/car_stars.h"
#include "ui/home/garage/car_up_cell.h"
#include "ui/home/sources/skip_view.h"

namespace tarnwick {

REGISTER_WINDOW(GarageViewController);

namespace {

using CarRow = cfg::car::Car;

constexpr Vec2 kDriveInFrom{900, 280};
constexpr Vec2 kParkedAt{0, 280};
constexpr float kDriveInSeconds = 1;

// The order of the rows in the layout.
enum UpgradeRow { kHealthRow, kAttackRow, kUltimateAttackRow, kUltimateCooldownRow };

// A car without an unlock price counts as payable here, whereas CanBeUnlocked takes it as nothing
// to announce.
bool CanPayForUnlock(const CarRow& car) {
  return car.Unlock.empty() || UserHub::Ins().ItemIsEnough(car.ShardId, car.Unlock.front().Num);
}

bool IsAdvanceRedPoint(int carID) {
  auto& hub = GarageHub::Ins();
  if (hub.IsAdvanceMax(carID)) return false;
  // A fragment video left for today is enough by itself; a star that can be bought counts only on
  // an unlocked car.
  return hub.GarageData().CarFragAdTimes() > 0 || (hub.CanAdvance(carID) && !hub.IsLock(carID));
}

// A locked car on another page is ready to unlock once the player holds the price that the hub takes.
bool CanBeUnlocked(const CarRow& car) {
  if (car.Unlock.empty()) return false;
  const auto& price = car.Unlock.front();
  return UserHub::Ins().ItemIsEnough(price.Id, price.Num);
}

// Feeds the red points of the page buttons. For a locked car only the unlock counts; for an
// unlocked one, any daily video that it can use or a possible advance.
bool HasSomethingToDo(const CarRow& car) {
  auto& hub = GarageHub::Ins();
  if (hub.IsLock(car.ID)) return CanBeUnlocked(car);
  const auto& garage = hub.GarageData();
  const bool hasBasicVideo = garage.HealthADTimes() > 0 || garage.AtkADTimes() > 0;
  const bool hasUltimateVideo = garage.UltiSkillAtkADTimes() > 0 || garage.UltiSkillCDADTimes() > 0;
  // With CarskillUnlock at 3, leftover ultimate videos raise no red point on a car of two stars
  // but do on one of three, which matches the locks in CarUpCell.
  const bool hasUltimate = hub.GetCarData(car.ID)->StarNum() >= car.CarskillUnlock;
  return hasBasicVideo || (hasUltimateVideo && hasUltimate) || IsAdvanceRedPoint(car.ID);
}

}  // namespace

void GarageView::OnInit() {
  GarageViewController* ctrl = Ctrl<GarageViewController>().Get();
  Content = Require("SafeArea/bgD/Middle/GarageScroll/Viewport/Content");
  LeftBtn = BindButton("SafeArea/bgU/Up/LeftBtn", {ctrl, [ctrl] { ctrl->CarShowCtrl(false); }});
  RightBtn = BindButton("SafeArea/bgU/Up/RightBtn", {ctrl, [ctrl] { ctrl->CarShowCtrl(true); }});
  // These handlers live in the view because they only read the car on show; the ones bound to ctrl
  // change state there.
  AdvanceBtn = BindButton("SafeArea/bgU/Up/UpgradeBtn", {this, &GarageView::OpenAdvance});
  PlayBtn = BindButton("SafeArea/bgU/Up/PlayBtn", {ctrl, &GarageViewController::PlayCar});
  UnlockBtn = BindButton("SafeArea/bgU/Up/UnlockBtn", {this, &GarageView::OnUnlockTapped});
  m_UltSkill = BindButton("SafeArea/bgU/Up/UltSkill", {this, &GarageView::DescribeUltimate});
  PlayState = Require("SafeArea/bgU/Up/PlayState");
  Tank = Require("SafeArea/bgU/Up/Car");
  NameText = Require<QbText>("SafeArea/bgU/Up/Name/Text");
  StarContent = Require("SafeArea/bgU/Up/Star/Content");
}

void GarageView::OnEnable(const WindowArgs&) {
  Ctrl<GarageViewController>()->RefrashCarUpCell();
  Ctrl<GarageViewController>()->RefrashPageBtn();
  RefreshView();
}

const CarRow* GarageView::Car() const {
  return GarageHub::Ins().GetCarTb(Ctrl<GarageViewController>()->CurrCarID);
}

void GarageView::RefreshView() {
  RefreshBtnShow();
  RefreshCarShow();
  RefrashStar();
}

void GarageView::RefreshBtnShow() {
  const CarRow* car = Car();
  if (!car) return;
  const bool isLocked = GarageHub::Ins().IsLock(car->ID);
  const bool isDriven = GarageHub::Ins().IsPlay(car->ID);
  // The play button and the "driven" mark replace each other: an unlocked car shows exactly one of
  // them.
  PlayBtn->Host().SetActive(!isDriven);
  // A locked car cannot be driven, so its button looks like it and answers no tap.
  PlayBtn->SetLock(isLocked);
  PlayState->SetActive(isDriven && !isLocked);
  UnlockBtn->Host().SetActive(isLocked);
  // The same test decides in OnUnlockTapped between unlocking and offering sources, so the red
  // point appears just when a tap will unlock.
  UnlockBtn->SetRedPointActive(CanPayForUnlock(*car));
  AdvanceBtn->Host().SetActive(!isLocked);
  AdvanceBtn->SetRedPointActive(IsAdvanceRedPoint(car->ID));
  if (const auto* skill = FindRow(AllTabs().TbCarSkill, car->CarskillId)) {
    m_UltSkill->Host().Require<Image>("Icon")->SetSprite(LoadSprite("CarSkillIcon", skill->Icon));
  }
}

void GarageView::RefreshCarShow() {
  const CarRow* car = Car();
  if (!car) return;
  NameText->SetLanguage(car->Name);
  // Tank holds the lock, the still pictures and every skeleton made so far, so all are hidden
  // before the ones for this car are switched on.
  for (const auto& child : Tank->Children()) child->SetActive(false);
  // The car's ID doubles as the enum value, and the enum's name in turn finds the still picture,
  // the skeleton and its prefab. A new car therefore needs all of them to agree.
  const TankType tankType{car->ID};
  if (!GarageHub::Ins().IsLock(car->ID)) return PlaySkeleton(tankType);
  Tank->Require("Lock")->SetActive(true);
  Tank->Require(EnumName(tankType))->SetActive(true);
}

void GarageView::PlaySkeleton(TankType tankType) {
  const std::string name = EnumName(tankType) + "UI";
  ObjectHandle car = Tank->Find(name);
  // The prefab is loaded on the first visit to a car and its instance is kept under Tank for later
  // ones.
  if (!car) {
    car = SceneObject_Extension::Instantiate(LoadAsset<Template>("Prefab/Car/" + name), Tank);
    // Find above searches for this very name, so giving it to the instance is what lets the next
    // visit reuse it.
    car->name = name;
  }
  car->SetActive(true);
  if (const ObjectHandle image = car->Find("Image")) image->SetActive(false);
  // Moved to the start first, so the drive-in plays again on each call, even for a car that is
  // already parked. It slides from x 900 to 0 within a second while y stays at 280.
  Tank->SetAnchoredPosition(kDriveInFrom);
  TweenAnchoredPosition(Tank, kParkedAt, kDriveInSeconds);
  car->GetInChildren<UiSkeleton>()->State().Set(0, "move", true);
}

void GarageView::RefrashStar() {
  // Without a record the stars of the car shown before stay in place.
  if (const auto record = GarageHub::Ins().GetCarData(Ctrl<GarageViewController>()->CurrCarID))
    ShowCarStars(*this, StarContent, record->StarNum());
}

void GarageView::OnUnlockTapped() {
  const CarRow* car = Car();
  if (!car) return;
  if (CanPayForUnlock(*car)) return Ctrl<GarageViewController>()->UnlockCar();
  // Short of fragments, the tap leads to the window for that shard instead.
  UIManager::Ins().Show<SkipViewController>({car->ShardId, true});
}

void GarageView::OpenAdvance() {
  if (Car()) UIManager::Ins().Show<CarAdvanceViewController>({GarageHub::Ins().GetCarData(Car()->ID)});
}

void GarageView::DescribeUltimate() {
  if (!Car()) return;
  if (const auto* skill = FindRow(AllTabs().TbCarSkill, Car()->CarskillId)) TipView::Show(skill->Desc);
}

GarageViewController::GarageViewController() : CurrCarID(GarageHub::Ins().GetCurrPlayCarID()) {}

// Sorts the events by how much they make stale. None of these handlers reaches RefreshCarShow, so
// a change of coins or a new red point does not make the car drive in again.
void GarageViewController::OnEnable(const WindowArgs&) {
  using Self = GarageViewController;
  using RedPoints = RedPointEventDefine;
  m_EventGroup.Listen<GarageEventDefine::UpgradeCarAttr, GarageEventDefine::RefrashDailyTimes>(
      this, &Self::RefrashCarUpCell);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged, SettingEventDefine::LanguageChanged>(
      this, &Self::RefreshButtonsAndRows);
  m_EventGroup.Listen<RedPoints::RefreshCarAdvanceRedPoint>(this, &Self::OnRefreshCarAdvanceRedPoint);
  m_EventGroup.Listen<RedPoints::RefreshGarageRedPoint, RedPoints::RefreshAllRedPoint>(
      this, &Self::RefrashAllRedPoint);
}

// Falls back to the first car when the table does not hold CurrCarID, so the index is usable as
// long as the table has rows.
int GarageViewController::GetCarIndex() const {
  const auto& cars = AllTabs().TbCar.DataList;
  const auto car = std::ranges::find(cars, CurrCarID, &CarRow::ID);
  return car == cars.end() ? 0 : static_cast<int>(car - cars.begin());
}

void GarageViewController::CarShowCtrl(bool isRight) {
  const auto& cars = AllTabs().TbCar.DataList;
  const int last = static_cast<int>(cars.size()) - 1;
  // The clamp keeps paging within the table: with five cars, going right from index 4 asks for 5
  // and stays at 4. The ID is stored first because all the refreshes below read it.
  CurrCarID = cars.at(std::clamp(GetCarIndex() + (isRight ? 1 : -1), 0, last)).ID;
  View()->RefreshView();
  RefrashPageBtn();
  RefrashCarUpCell();
  Log::Info("当前战车ID{0}", CurrCarID);
}

void GarageViewController::PlayCar() {
  GarageHub::Ins().PlayCar(CurrCarID);
  RefrashCarUpCell();
  View()->RefreshView();
}

void GarageViewController::UnlockCar() {
  const CarRow* row = FindRow(AllTabs().TbCar, CurrCarID);
  if (!row) return;
  const CarRow& car = *row;
  // Checked here as well as in the view, because this method is public and can be called without
  // that test.
  if (!CanPayForUnlock(car)) return Log::Info("{0}碎片不够，无法解锁", car.ShardId);
  // The hub changes first; the refreshes after it read the lock state and the record back from
  // there.
  GarageHub::Ins().UnlockCar(CurrCarID);
  RefrashCarUpCell();
  View()->RefreshView();
  View()->Require<Celebration>("SafeArea/bgU/Up/Unlocked")->Play();
  // The new car may be ready for a star, which the tab's own badge should say.
  RedPointEventDefine::RefreshCarAdvanceRedPoint::SendEventMessage();
}

void GarageViewController::RefrashCarUpCell() {
  const CarRow* car = View()->Car();
  if (!car) return;
  const auto record = GarageHub::Ins().GetCarData(CurrCarID);
  const auto showRow = [&](UpgradeRow index, int carUpID, bool isShown) {
    // The enum value is the child's position under Content, so reordering the rows in the layout
    // means reordering UpgradeRow too.
    const ObjectHandle row = View()->Content->Child(index);
    row->SetActive(isShown);
    row->Get<CarUpCell>()->Init(CurrCarID, carUpID);
  };
  // Zero marks a car without an ultimate. Its last two rows are hidden, though still initialised.
  const bool hasUltimate = car->CarskillUnlock != 0;
  showRow(kHealthRow, record->HealthID(), true);
  showRow(kAttackRow, record->AttackID(), true);
  showRow(kUltimateAttackRow, record->UltiSkillAtkID(), hasUltimate);
  showRow(kUltimateCooldownRow, record->UltiSkillCDID(), hasUltimate);
}

void GarageViewController::RefrashPageBtn() {
  const auto& cars = AllTabs().TbCar.DataList;
  const auto left = View()->LeftBtn;
  const auto right = View()->RightBtn;
  // The buttons appear by position in the table, while their red points compare IDs. The two agree
  // on what lies to the left or right only while the table is sorted by ID.
  left->Host().SetActive(GetCarIndex() > 0);
  right->Host().SetActive(GetCarIndex() + 1 < std::ssize(cars));
  left->SetRedPointActive(std::ranges::any_of(
      cars, [&](const CarRow& car) { return car.ID < CurrCarID && HasSomethingToDo(car); }));
  right->SetRedPointActive(std::ranges::any_of(
      cars, [&](const CarRow& car) { return car.ID > CurrCarID && HasSomethingToDo(car); }));
}

void GarageViewController::RefrashAllRedPoint() {
  View()->RefreshBtnShow();
  RefrashPageBtn();
}

void GarageViewController::RefreshButtonsAndRows() {
  View()->RefreshBtnShow();
  RefrashCarUpCell();
}

// An advance can change the stars and also open the ultimate rows, so the rows are redrawn along
// with the buttons and the stars.
void GarageViewController::OnRefreshCarAdvanceRedPoint() {
  RefreshButtonsAndRows();
  View()->RefrashStar();
}

}  // namespace tarnwick
