/*
 * Holds the player's balances and items and turns grants into changes of the record. AddItemNum
 * leads to Grant, which opens gift boxes by way of ClassifyItem and passes plain items to
 * StoreItem; that writes the item dictionary and, for the four currencies, the balance too. Coins
 * and diamonds go through setters that refuse negative values and announce the change. The record
 * is loaded on first use through UserData, and a new one gets its starting values from the config.
 */
#include "data/hubs/user_hub.h"

#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/weighted_pick.h"
#include "framework/event_manager.h"
#include "framework/frame_helper.h"
#include "framework/messages/equip_event_define.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/global_config.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kStartCoinsRow = 101;
constexpr int kStartDiamondsRow = 102;
constexpr int kMaxGiftDepth = 8;

// Zero is valid. For a negative number the setters return with the balance unchanged and nothing
// announced.
bool IsValidBalance(int num) {
  if (num < 0) Log::Warning("货币不能为负数，请检查！");
  return num >= 0;
}

void AnnounceChange() { UserEventDefine::CurrencyChanged::SendEventMessage(); }

}  // namespace

void UserHub::OnInit() {
  UserData().SetDayOnlineCount(SaturatingAdd(UserData().DayOnlineCount(), 1));
  RestorePowerAtStart();
  FrameHelper::Ins().AddUpdate(FrameUpdateType::FIXEDUPDATE, {this, &UserHub::RecoverPower});
}

// Must name the same update type, object and method as AddUpdate in OnInit.
void UserHub::OnDispose() {
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::FIXEDUPDATE, {this, &UserHub::RecoverPower});
}

UserData& UserHub::UserData() {
  // InitUserData calls UserData again through the setters, so _userData must be filled before
  // LoadOrCreate returns true.
  if (LoadOrCreate(_userData, DataNameDefine::UserData)) InitUserData();
  return *_userData;
}

void UserHub::InitUserData() {
  SetCoinNum(GlobalConfig::ValueOf(kStartCoinsRow));
  SetDiamondNum(GlobalConfig::ValueOf(kStartDiamondsRow));
  SetPowerNum(GlobalConfig::PowerMaxNum());
  RefreshDailyData();
}

void UserHub::RefreshDailyData() {
  UserData().SetDayOnlineCount(1);
  UserData().SetIsShowGiftView(false);
  UserData().SetPowerADTimes(GlobalConfig::PowerADTimes());
}

// Currencies are read from their balances. StoreItem adds them to the dictionary as well, but
// SubCoinNum and SubDiamondNum lower only the balance, so the dictionary would show too much.
int UserHub::GetItemNum(int itemID) {
  switch (itemID) {
    case ItemID::Coin: return GetCoinNum();
    case ItemID::Diamond: return GetDiamondNum();
    case ItemID::AdCoupon: return GetAdCoupon();
    case ItemID::Power: return GetPowerNum();
    default: return GetItemDic().GetOr(itemID);
  }
}

const cfg::item::Item* UserHub::GetItemTb(int itemID) const { return AllTabs().TbItem.GetOrDefault(itemID); }

int UserHub::GetItemType(int itemID) const {
  const auto* row = FindRow(AllTabs().TbItem, itemID);
  return row ? row->ItemType : 0;
}

void UserHub::SetCoinNum(int num) {
  if (!IsValidBalance(num)) return;
  UserData().SetCoinNum(num);
  AnnounceChange();
}

// Clamping first matters: with 30 coins, adding -50 stores 0, whereas SetCoinNum would refuse -20
// and leave 30.
void UserHub::AddCoinNum(int num) { SetCoinNum(std::max(0, SaturatingAdd(GetCoinNum(), num))); }

void UserHub::SubCoinNum(int num) {
  // Comes before the subtraction because it compares num with the balance still held.
  ReportOverdraft(ItemID::Coin, num);
  // SaturatingSub turns num negative without overflowing at the lowest int.
  AddCoinNum(SaturatingSub(0, num));
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::ConsumedGold, num);
}

void UserHub::SetDiamondNum(int num) {
  if (!IsValidBalance(num)) return;
  UserData().SetDiamondNum(num);
  AnnounceChange();
}

void UserHub::AddDiamondNum(int num) { SetDiamondNum(std::max(0, SaturatingAdd(GetDiamondNum(), num))); }

void UserHub::SubDiamondNum(int num) {
  ReportOverdraft(ItemID::Diamond, num);
  // As with coins, an overdraft ends at 0 by way of the clamp in AddDiamondNum.
  AddDiamondNum(SaturatingSub(0, num));
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::ConsumedDiamond, num);
}

// A coupon gained while a video button is shown, as the guide hands one out for the button it points at,
// turns that button's badge to the coupon that will now pay.
void UserHub::AddAdCoupon(int num) {
  UserData().SetADCouponNum(SaturatingAdd(GetAdCoupon(), num));
  AnnounceChange();
  EventManager::Ins().SendEvent(EventNameDefine::CHANGEADIMG);
}

void UserHub::SubAdCoupon(int num) {
  UserData().SetADCouponNum(SaturatingSub(GetAdCoupon(), num));
  Log::Info("使用广告券成功，广告券剩余{0}", GetAdCoupon());
  AnnounceChange();
}

ItemCounts UserHub::AddItemNum(int itemID, int num) { return Grant(itemID, num, 0); }

ItemCounts UserHub::Grant(int itemID, int num, int giftDepth) {
  if (!GetItemTb(itemID)) return {};
  // The outer box has depth 0 and boxes down to depth 8 are opened; depth 9 is refused. This ends
  // the recursion when a box contains itself, directly or through others.
  if (giftDepth > kMaxGiftDepth) {
    Log::Error("Gift box {0} holds gift boxes without end", itemID);
    return {};
  }
  // Rolled once and used for both the grant and the result. A second call would roll again and
  // return something other than what was granted.
  ItemCounts granted = ClassifyItem(itemID, num);
  if (IsGift(itemID)) {
    for (const auto& [id, count] : granted) Grant(id, count, giftDepth + 1);
  } else {
    StoreItem(itemID, num);
  }
  EquipEventDefine::UpdateEquip::SendEventMessage();
  AnnounceChange();
  return granted;
}

void UserHub::StoreItem(int itemID, int num) {
  // Currencies are entered here too, before the switch raises the balance that GetItemNum reads.
  DB_Extension::NewOrAdd(GetItemDic(), itemID, num);
  DB_Extension::SaveChange(GetItemDic(), UserData());
  switch (itemID) {
    case ItemID::Coin: AddCoinNum(num); break;
    case ItemID::Diamond: AddDiamondNum(num); break;
    case ItemID::AdCoupon: AddAdCoupon(num); break;
    case ItemID::Power: AddPowerNum(num); break;
    default: break;
  }
  Log::Info("物品{0}添加{1}成功", itemID, num);
}

bool UserHub::IsGift(int itemID) const { return ItemType{GetItemType(itemID)} == ItemType::Gift; }

// A plain item comes back as itself. Each gift box is rolled separately and equal results are
// added up, so 3 boxes may give two of one item and one of another. A later AddItemNum rolls anew
// and can differ from this.
ItemCounts UserHub::ClassifyItem(int itemID, int num) {
  if (!GetItemTb(itemID)) return {};
  if (!IsGift(itemID)) return {{itemID, num}};
  ItemCounts contents;
  for (int i = 0; i < num; ++i) DB_Extension::NewOrAdd(contents, GetOneItemByPool(itemID), 1);
  return contents;
}

int UserHub::GetOneItemByPool(int itemID) {
  const auto* row = FindRow(AllTabs().TbItem, itemID);
  if (!row) return 0;
  const auto& contents = row->Giftbox;
  // An empty list never reaches WeightedPick and ends as 0, like an unknown item.
  const auto* entry = contents.empty() ? nullptr : WeightedPick(contents);
  // In a gift box's list this column holds the id of the item.
  return entry ? entry->Quality : 0;
}

void UserHub::SubItemNum(int itemID, int num) {
  // Points at the count inside the dictionary, so the write below changes it directly and
  // SaveChange has to follow. An item without an entry is only logged.
  int* count = GetItemDic().TryGet(itemID);
  if (!count) return Log::Info("物品{0}为空", itemID);
  ReportOverdraft(itemID, num);
  *count = std::max(0, SaturatingSub(*count, num));
  DB_Extension::SaveChange(GetItemDic(), UserData());
  RedPointEventDefine::RefreshEquipRedPoint::SendEventMessage();
}

// Only logs; the caller carries on and clamps at 0. It has to run before the count changes, or the
// amount held would be reported wrongly.
void UserHub::ReportOverdraft(int itemID, int num) {
  if (!ItemIsEnough(itemID, num))
    LogError(Format("spent {0} of item {1}, but held {2}", num, itemID, GetItemNum(itemID)));
}

// A held coupon takes precedence, and `blue` only chooses between the two video pictures.
SpritePtr UserHub::GetCouponSpite(bool blue) {
  const char* video = blue ? "ad" : "OrangeAD";
  return ResManager::Ins().LoadSprite("Atlas/CommonAtlas", GetAdCoupon() > 0 ? "coupon" : video);
}

}  // namespace tarnwick
