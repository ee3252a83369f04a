/*
 * Keeps the garage record and its cars, and carries out unlocking, driving, star advances and
 * attribute upgrades. GetCarData takes a car from the garage, else from the car's own stored
 * record, else makes it from its TbCar row. FindCar adds a log line for callers that cannot go on
 * without a car. The changing methods test first, then pay where they charge a price, then change
 * the car; those that send events do so last, so listeners see the finished state.
 */
#include "data/hubs/garage_hub.h"

#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/hub_presenter.h"
#include "data/hubs/user_hub.h"
#include "framework/log.h"
#include "framework/messages/garage_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// Where a car keeps the upgrade row of one attribute.
struct UpgradeTrack {
  int (CarData::*get)() const;
  void (CarData::*set)(int);
};

// Throws for any other attribute, and UpgradeCarAtrr lets that through, so its callers must pass
// one of these four.
UpgradeTrack TrackOf(AttributeType attribute) {
  switch (attribute) {
    case AttributeType::HealthAdd: return {&CarData::HealthID, &CarData::SetHealthID};
    case AttributeType::AttackAdd: return {&CarData::AttackID, &CarData::SetAttackID};
    case AttributeType::UltiSkillAtk: return {&CarData::UltiSkillAtkID, &CarData::SetUltiSkillAtkID};
    case AttributeType::UltiSkillCD: return {&CarData::UltiSkillCDID, &CarData::SetUltiSkillCDID};
    default: throw std::invalid_argument("cars have no upgrades for that attribute");
  }
}

}  // namespace

GarageData& GarageHub::GarageData() {
  if (LoadOrCreate(_garageData, DataNameDefine::GarageData)) InitGarageData();
  return *_garageData;
}

void GarageHub::InitGarageData() {
  // PlayCar looks up the previous car by this id; 0 gives it none as long as no row of TbCar has
  // that id.
  GarageData().SetCurrCarID(0);
  for (const auto& row : AllTabs().TbCar.DataList) {
    GetCarData(row.ID);
    if (!row.Unlock.empty()) continue;
    // Unlocking comes first, since PlayCar refuses a locked car. With several free cars, the last
    // in the table ends up driven.
    UnlockCar(row.ID);
    PlayCar(row.ID);
  }
  RefrashDailyTimes();
}

void GarageHub::RefrashDailyTimes() {
  auto& garage = GarageData();
  const int videos = GlobalConfig::CarUpADNum();
  garage.SetHealthADTimes(videos);
  garage.SetAtkADTimes(videos);
  garage.SetUltiSkillAtkADTimes(videos);
  garage.SetUltiSkillCDADTimes(videos);
  garage.SetCarFragAdTimes(videos);
  GarageEventDefine::RefrashDailyTimes::SendEventMessage();
}

std::shared_ptr<CarData> GarageHub::GetCarData(int carID) {
  auto& cars = GarageData().AllCarDic();
  if (cars.contains(carID)) return cars.at(carID);

  const std::string key = DataNameDefine::ChildKey(DataNameDefine::CarData, carID);
  // A stored car is taken without a look at TbCar, so one whose row is gone still comes back, and
  // users of the row must test for null.
  auto car = LocalDbManager::Ins().GetData<CarData>(key);
  if (!car) car = NewCar(carID, key);
  if (!car) return nullptr;
  // A car that outlived its garage's record joins the new one as a car that is not driven.
  car->SetLock(car->Lock());
  car->SetPlay(false);
  DB_Extension::AddChange(cars, carID, car, GarageData());
  return car;
}

std::shared_ptr<CarData> GarageHub::NewCar(int carID, const std::string& key) {
  const auto* row = GetCarTb(carID);
  // Leaves before NewRecord, so an unknown id makes no record.
  if (!row) return nullptr;
  auto car = NewRecord<CarData>(key);
  car->SetCarID(carID);
  // The first entry of each Value list is the row where that attribute starts; at(0) throws on an
  // empty list.
  car->SetHealthID(row->Value1.at(0));
  car->SetAttackID(row->Value2.at(0));
  car->SetUltiSkillAtkID(row->Value3.at(0));
  car->SetUltiSkillCDID(row->Value4.at(0));
  return car;
}

std::shared_ptr<CarData> GarageHub::FindCar(int carID) {
  auto car = GetCarData(carID);
  if (!car) Log::Info("{0}数据为空，请检查", carID);
  return car;
}

std::optional<CarAttr> GarageHub::GetCurrCarAttr() {
  const auto car = GetCurrPlayCarData();
  if (!car) return std::nullopt;
  const auto* row = GetCarTb(car->CarID());
  if (!row) {
    Log::Error("the car {0} that is driven has no row", car->CarID());
    return std::nullopt;
  }
  std::vector<int> skills;
  // A car with 2 stars and five steps takes steps 0 and 1. The second bound keeps a star count
  // beyond the table from reading past StarUp.
  for (int star = 0; star < car->StarNum() && star < std::ssize(row->StarUp); ++star)
    skills.push_back(row->StarUp[star].StarSkill);
  // With CarskillUnlock 3, a car with 2 stars has no ultimate and one with 3 has it. A value of 0
  // means that no star count brings it.
  const bool hasUltimate = row->CarskillUnlock != 0 && car->StarNum() >= row->CarskillUnlock;
  return CarAttr(car->HealthID(), car->AttackID(), car->UltiSkillAtkID(), car->UltiSkillCDID(),
                 std::move(skills), hasUltimate);
}

const cfg::car::Car* GarageHub::GetCarTb(int carID) const { return AllTabs().TbCar.GetOrDefault(carID); }

const cfg::car::Car* GarageHub::GetCarTbByItemID(int itemID) const {
  for (const auto& row : AllTabs().TbCar.DataList) {
    if (row.ShardId == itemID) return &row;
  }
  return nullptr;
}

// False for an unknown id too, so false alone does not prove that the car is unlocked.
bool GarageHub::IsLock(int carID) {
  const auto car = FindCar(carID);
  return car && car->Lock();
}

bool GarageHub::IsPlay(int carID) {
  const auto car = FindCar(carID);
  return car && car->Play();
}

// StarUp[n] is the step from n to n + 1 stars, so with five steps a car with 5 stars has none
// left. A car without a row gives null too, and IsAdvanceMax then answers true.
const cfg::upstar::car* GarageHub::NextStar(const CarData& car) const {
  const auto* row = GetCarTb(car.CarID());
  const auto star = static_cast<size_t>(car.StarNum());
  return row && star < row->StarUp.size() ? &row->StarUp[star] : nullptr;
}

bool GarageHub::IsAdvanceMax(int carID) {
  const auto car = FindCar(carID);
  return car && !NextStar(*car);
}

bool GarageHub::CanAdvance(int carID) {
  const auto car = GetCarData(carID);
  const auto* step = car ? NextStar(*car) : nullptr;
  return step && UserHub::Ins().ItemIsEnough(step->StarNeedItem, step->StarNeedNum);
}

void GarageHub::UnlockCar(int carID) {
  const auto car = FindCar(carID);
  if (!car) return;
  if (!car->Lock()) return Log::Info("{0}已解锁，无需解锁", carID);
  const auto* row = FindRow(AllTabs().TbCar, carID);
  if (!row) return;
  // An empty list means a free car; of several prices, only the first is asked.
  if (const auto& prices = row->Unlock; !prices.empty()) {
    const auto& price = prices.front();
    if (!UserHub::Ins().ItemIsEnough(price.Id, price.Num))
      return Log::Info("{0}碎片不够，无法解锁", price.Id);
    UserHub::Ins().SubItemNum(price.Id, price.Num);
  }
  car->SetLock(false);
  Log::Info("解锁{0}成功", carID);
}

void GarageHub::PlayCar(int carID) {
  const auto car = FindCar(carID);
  if (!car) return;
  if (car->Lock()) return Log::Info("{0}已锁定，请先解锁", carID);
  // The old flag is cleared before the new one is set. When the driven car is chosen again, both
  // are the same record, and the other order would leave it marked as not driven.
  if (const auto previous = GetCarData(GetCurrPlayCarID())) previous->SetPlay(false);
  car->SetPlay(true);
  GarageData().SetCurrCarID(carID);
}

void GarageHub::AdvanceCar(int carID, const Action& action) {
  const auto car = FindCar(carID);
  if (!car) return;
  const auto* step = NextStar(*car);
  if (!step) return Log::Info("{0}星级已满，无需升级", carID);
  if (!CanAdvance(carID)) {
    if (const auto* row = FindRow(AllTabs().TbCar, carID))
      HubPresenter::Ins().ShowItemSources(row->ShardId, true);
    return Log::Info("{0}碎片不够，无法升级", carID);
  }
  UserHub::Ins().SubItemNum(step->StarNeedItem, step->StarNeedNum);
  car->SetStarNum(car->StarNum() + 1);
  action();
  // The star count has risen by now: an advance from 2 to 3 sends 3.
  TaskEventDefine::CompleteMainTask::SendEventMessage(TaskEventType::AdvanceAssignCarTo, carID,
                                                      car->StarNum());
  GarageEventDefine::AdvanceCar::SendEventMessage();
  RedPointEventDefine::RefreshGarageRedPoint::SendEventMessage();
  RedPointEventDefine::RefreshCarAdvanceRedPoint::SendEventMessage();
}

void GarageHub::UpgradeCarAtrr(int carID, AttributeType attribute) {
  const auto car = FindCar(carID);
  if (!car) return;
  const UpgradeTrack track = TrackOf(attribute);
  const int currentID = (*car.*track.get)();
  const auto* current = AllTabs().TbCarUp.GetOrDefault(currentID);
  if (!current) return Log::Error("the car's upgrade {0} has no row", currentID);
  // The top level is known by a NextLevelid without a row. Testing it before the set keeps the car
  // on a row that exists.
  if (!AllTabs().TbCarUp.GetOrDefault(current->NextLevelid))
    return Log::Info("{0}已满级，无需升级", current->ID);
  (*car.*track.set)(current->NextLevelid);
  TaskEventDefine::CompleteMainTask::SendEventMessage(TaskEventType::UpgradeAssignCarAttrCount, carID, 1);
  GarageEventDefine::UpgradeCarAttr::SendEventMessage();
}

}  // namespace tarnwick
