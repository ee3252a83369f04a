/*
 * Draws one upgradable attribute of a car and raises it for coins or for a video. Init keeps the
 * two ids, binds the widgets on its first run, and draws text, price and locks from the config
 * tables and the garage hub. Each button looks its row up again when tapped, and both paths end in
 * UpgradeAttr, which hands the change to the hub and asks for a red point refresh. After an
 * upgrade the cell only plays its celebration; new numbers appear when Init is called again.
 */
#include "ui/home/garage/car_up_cell.h"

#include "config/skill_tables.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "framework/log.h"
#include "framework/messages/red_point_event_define.h"
#include "shell/table_manager.h"
#include "ui/framework/celebration.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/home/garage/garage_video.h"
#include "ui/home/progress_text.h"

namespace tarnwick {

REGISTER_COMPONENT(CarUpCell);

namespace {

using cfg::carup::CarUp;

constexpr int kStarsNeededText = 40035;
constexpr const char* kMissingRow = "{0}数据不存在";

// An attribute that can be upgraded, and its counter of the day's videos.
struct Track {
  AttributeType attribute;
  const char* icon;
  bool needsUltimate;
  // Pointers to members let one table entry stand for a counter, so reading and spending a video
  // need no switch over the attributes.
  int (GarageData::*videosLeft)() const;
  void (GarageData::*setVideosLeft)(int);
};

constexpr Track kTracks[] = {
    {AttributeType::HealthAdd, "CarUpHealth", false, &GarageData::HealthADTimes,
     &GarageData::SetHealthADTimes},
    {AttributeType::AttackAdd, "CarUpAtkIcon", false, &GarageData::AtkADTimes, &GarageData::SetAtkADTimes},
    {AttributeType::UltiSkillAtk, "CarUpUltSkill", true, &GarageData::UltiSkillAtkADTimes,
     &GarageData::SetUltiSkillAtkADTimes},
    {AttributeType::UltiSkillCD, "CarUpUltSkill", true, &GarageData::UltiSkillCDADTimes,
     &GarageData::SetUltiSkillCDADTimes}};

// Null for an attribute that kTracks does not list.
const Track* FindTrack(int attrID) {
  const auto track = std::ranges::find(kTracks, AttributeType{attrID}, &Track::attribute);
  return track == std::end(kTracks) ? nullptr : track;
}

int AttributeOf(const CarUp& row) { return row.Attr.at(0).AttrType; }
int PriceOf(const CarUp& row) { return row.Cost.at(0).Num; }
bool CanAfford(const CarUp& row) { return UserHub::Ins().GetCoinNum() >= PriceOf(row); }
// The table has no flag for the top: a level is the last when its NextLevelid leads to no row.
bool IsLastLevel(const CarUp& row) { return !AllTabs().TbCarUp.GetOrDefault(row.NextLevelid); }

void CountVideo(int attrID) {
  auto& garage = GarageHub::Ins().GarageData();
  if (const Track* track = FindTrack(attrID))
    (garage.*track->setVideosLeft)((garage.*track->videosLeft)() - 1);
}

}  // namespace

void CarUpCell::Init(int newCarID, int newCarUpID) {
  carID = newCarID;
  carUpID = newCarUpID;
  // A set btn marks the widgets as bound, so a cell that is pointed at another car does not look
  // them up again.
  if (!btn) FindWidgets();

  const auto* row = AllTabs().TbCarUp.GetOrDefault(carUpID);
  if (!row) return Log::Info(kMissingRow, carUpID);
  levelText->SetText(LevelText(row->Level));
  ShowPrice(*row);

  const auto* car = GarageHub::Ins().GetCarTb(carID);
  if (!car) return Log::Info(kMissingRow, carID);
  const auto* attribute = FindRow(AllTabs().TbAttribute, AttributeOf(*row));
  if (!attribute) return;
  attrText->SetLanguage(attribute->Name, Format("<color=#EF9257>{0}</color>", row->Attr.at(0).AttrNum));
  const auto icon = Require<Image>("Icon");
  if (const Track* track = FindTrack(AttributeOf(*row))) {
    icon->SetSprite(LoadSprite("ItemIcon", track->icon));
    ShowLocks(*car);
  }
  icon->SetNativeSize();
}

void CarUpCell::ShowPrice(const CarUp& row) {
  const bool isFullyGrown = IsLastLevel(row);
  Require("Btn/Icon")->SetActive(!isFullyGrown);
  Require("Btn/Text")->SetActive(!isFullyGrown);
  Require("Btn/Max")->SetActive(isFullyGrown);
  if (!isFullyGrown) Require<QbText>("Btn/Text")->SetText(ToString(PriceOf(row)));
}

void CarUpCell::FindWidgets() {
  levelText = Require<QbText>("Level");
  attrText = Require<QbText>("Attr");
  btn = Require<QbButton>("Btn");
  ADBtn = Require<QbButton>("ADBtn");
  btn->ClearAddListener({this, &CarUpCell::UpgradeForCoins});
  ADBtn->ClearAddListener({this, &CarUpCell::UpgradeForVideo});
}

const CarUp* CarUpCell::Row() const { return FindRow(AllTabs().TbCarUp, carUpID); }

// Needs a row and a track for the attribute, since it uses both unchecked; Init calls it only
// after finding them.
void CarUpCell::ShowLocks(const cfg::car::Car& car) {
  const auto record = GarageHub::Ins().GetCarData(carID);
  const int attrID = AttributeOf(*Row());
  // With CarskillUnlock at 3, a car of two stars keeps its ultimate rows shut and one of three
  // opens them. Health and attack ignore the stars.
  const bool lacksStars = FindTrack(attrID)->needsUltimate && record->StarNum() < car.CarskillUnlock;
  const bool isShut = record->Lock() || lacksStars;
  SceneObject_Extension::SetLock(Host(), isShut);

  Require("Mask")->SetActive(lacksStars && !record->Lock());
  const auto starsNeeded = Require<QbText>("Mask/Text");
  starsNeeded->SetLanguage(kStarsNeededText, car.CarskillUnlock);
  // Comes after the lock on the whole cell, so this text ends up unlocked whatever that call did
  // to it. The two buttons below get their own state late for the same reason.
  starsNeeded->SetLock(false);

  const bool canRise = !isShut && !IsLastLevel(*Row());
  const bool hasVideo = canRise && CanAD(attrID);
  // Coins matter to this button alone: a player without enough of them can still use a video.
  btn->SetLock(!canRise || !CanAfford(*Row()));
  ADBtn->SetLock(!hasVideo);
  ADBtn->SetRedPointActive(hasVideo);
}

bool CarUpCell::CanAD(int attrID) {
  const Track* track = FindTrack(attrID);
  return track && (GarageHub::Ins().GarageData().*track->videosLeft)() > 0;
}

void CarUpCell::UpgradeForCoins() {
  const CarUp* found = Row();
  if (!found) return;
  // Price and attribute come from this one row even if a listener points the cell at another level
  // while the coins are taken.
  const CarUp& row = *found;
  if (!CanAfford(row)) return Log::Info("金币不够无法升级");
  UserHub::Ins().SubCoinNum(PriceOf(row));
  UpgradeAttr(carID, AttributeOf(row));
  Celebrate();
}

void CarUpCell::UpgradeForVideo() {
  const CarUp* row = Row();
  if (!row) return;
  // The car and attribute are copied now, because the cell may show another car or be gone when
  // the video ends. Only the celebration needs the cell, hence the handle that is tested first.
  EarnByVideo([cell = Handle<CarUpCell>(this), car = carID, attrID = AttributeOf(*row)] {
    // Counted before the upgrade, so that a refresh set off by UpgradeAttr already sees one video
    // fewer.
    CountVideo(attrID);
    UpgradeAttr(car, attrID);
    if (cell) cell->Celebrate();
  });
}

void CarUpCell::UpgradeAttr(int carID, int attrID) {
  if (const Track* track = FindTrack(attrID)) GarageHub::Ins().UpgradeCarAtrr(carID, track->attribute);
  RedPointEventDefine::RefreshGarageRedPoint::SendEventMessage();
}

void CarUpCell::Celebrate() { Require<Celebration>("LevelUp")->Play(); }

}  // namespace tarnwick
