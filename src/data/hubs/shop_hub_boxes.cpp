/*
 * Sells the shop's boxes, draws what is in them and raises the box level. BuyBox finds the row for
 * the box type and current level and passes it to one of three ways to pay. Each of them draws the
 * items as the box animation opens and leaves payment, experience and the caller's action to a
 * callback. That callback adds experience through AddBoxExp, which can change the row that the
 * next purchase uses.
 */
#include "data/db/db_extension.h"
#include "data/hub_presenter.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/user_hub.h"
#include "data/weighted_pick.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/shop_event_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kNoBoxData = "无法获取宝箱数据";
constexpr const char* kPaidWithDiamonds = "{0}消耗钻石开宝箱";

// Gives the item list for a quality. A quality without a list gives null, and GetItemListByPool
// then draws nothing for that entry.
const std::vector<cfg::item::list>* PoolOf(const cfg::gacha::Gacha& box, int quality) {
  switch (static_cast<cfg::item::EQuality>(quality)) {
    case cfg::item::EQuality::GREEN: return &box.Itemlist2;
    case cfg::item::EQuality::BLUE: return &box.Itemlist3;
    case cfg::item::EQuality::PURPLE: return &box.Itemlist4;
    default: return nullptr;
  }
}

void ReportSuperBox() { TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::SuperBox, 1); }

}  // namespace

const cfg::gacha::Gacha* ShopHub::FindBox(ShopType type, int level) {
  for (const auto& row : AllTabs().TbGacha.DataList) {
    if (ShopType{row.BoxType} == type && row.Boxlevel == level) return &row;
  }
  return nullptr;
}

bool ShopHub::BuyBox(ShopType boxType, bool isAd, const Action& action) {
  if (boxType != ShopType::BigBox && boxType != ShopType::SuperBox) {
    Log::Warning("箱子类型不存在请检查！");
    return false;
  }
  if (HubPresenter::Ins().IsBoxAnimShown()) {
    Log::Info("正在进行抽奖，请稍后再抽");
    return false;
  }
  // A level that the box table does not reach opens nothing, but the shop still hears of the try.
  const Box* box = FindBox(boxType, GetBoxLevel());
  if (!box) {
    ShopEventDefine::BuyBox::SendEventMessage(boxType);
    return true;
  }
  // The video flag counts only for a super box. A big box ignores it and chooses between a free
  // opening and diamonds by itself.
  const auto buySuperBox = isAd ? &ShopHub::BuySuperBoxWithVideo : &ShopHub::BuySuperBox;
  const bool isStarted =
      boxType == ShopType::BigBox ? BuyBigBox(*box, action) : (this->*buySuperBox)(*box, action);
  // This goes out once the box has opened or a video has been asked for, which can be before
  // anything is paid.
  if (isStarted) ShopEventDefine::BuyBox::SendEventMessage(boxType);
  return isStarted;
}

bool ShopHub::BuyBigBox(const Box& box, const Action& action) {
  if (ShopData().BigBoxFreeNum() <= 0 && UserHub::Ins().GetDiamondNum() < box.Cost) {
    Log::Info("钻石不够，无法购买宝箱");
    return false;
  }
  // Free or paid is decided when the box is booked, not when it opened: if the daily reset
  // restores a free opening in between, that one is used and no diamonds are spent. The row is
  // held by reference, so the table must outlive the animation.
  const auto book = [this, &box, action] {
    AddBoxExp(box.AddExp);
    if (ShopData().BigBoxFreeNum() > 0) {
      ShopData().SetBigBoxFreeNum(ShopData().BigBoxFreeNum() - 1);
    } else {
      UserHub::Ins().SubDiamondNum(box.Cost);
    }
    action();
    Log::Info(kPaidWithDiamonds, ShopType::BigBox);
  };
  ShowBox(box, {this, book});
  return true;
}

bool ShopHub::BuySuperBox(const Box& box, const Action& action) {
  if (UserHub::Ins().GetDiamondNum() < box.Cost) {
    Log::Info("钻石不够");
    return false;
  }
  const auto book = [this, &box, action] {
    UserHub::Ins().SubDiamondNum(box.Cost);
    AddBoxExp(box.AddExp);
    action();
    ReportSuperBox();
    Log::Info(kPaidWithDiamonds, ShopType::SuperBox);
  };
  ShowBox(box, {this, book});
  return true;
}

bool ShopHub::BuySuperBoxWithVideo(const Box& box, const Action& action) {
  // This way has no fallback to diamonds: once the day's count is used up, no video is asked for.
  if (ShopData().SuperBoxFreeNum() <= 0) return false;
  const auto book = [this, &box, action] {
    ShopData().SetSuperBoxFreeNum(ShopData().SuperBoxFreeNum() - 1);
    AddBoxExp(box.AddExp);
    action();
    ReportSuperBox();
    RedPointEventDefine::RefreshShopRedPoint::SendEventMessage();
    Log::Info("观看广告开宝箱成功");
  };
  // The video opens the animation, and the daily count goes down only in the callback after it. A
  // video that was not watched leaves the count as it was.
  const auto onFinished = [this, &box, book](bool wasWatched) {
    if (wasWatched) ShowBox(box, {this, book});
  };
  HubPresenter::Ins().ShowRewardAd({this, onFinished});
  return true;
}

void ShopHub::ShowBox(const Box& box, Action book) {
  const ShopType type{box.BoxType};
  // The items are drawn before the callback is run, so a level gained from this box affects only
  // later ones.
  HubPresenter::Ins().ShowBoxAnim(GetItemListByPool(type, box.Boxlevel), type, {std::move(book)});
}

// The top is reached when the table has no row for the next level: at level 3, a missing row 4
// means no more levels or experience.
bool ShopHub::IsTopBoxLevel() { return !AllTabs().TbGachaUp.GetOrDefault(SaturatingAdd(GetBoxLevel(), 1)); }

void ShopHub::UpgradeBoxLevel(int num) {
  if (IsTopBoxLevel()) return Log::Info("当前已经满级，无需升级");
  ShopData().SetBoxLevel(SaturatingAdd(GetBoxLevel(), num));
}

void ShopHub::AddBoxExp(int exp) {
  if (IsTopBoxLevel()) return Log::Info("当前宝箱已经满级，无需增加经验");
  auto& shop = ShopData();
  shop.SetBoxExp(SaturatingAdd(shop.BoxExp(), exp));
  // The row must be fetched before the upgrade, since the cost of the old level is subtracted
  // after it. With a NeedExp of 100, 90 held and 30 gained make 120, which raises the level and
  // leaves 20.
  const auto* level = FindRow(AllTabs().TbGachaUp, GetBoxLevel());
  if (!level || shop.BoxExp() < level->NeedExp) return;
  UpgradeBoxLevel(1);
  shop.SetBoxExp(shop.BoxExp() - level->NeedExp);
}

std::vector<cfg::item::gacha> ShopHub::GetPoolListByGacha(ShopType shopType, int boxLevel) const {
  const Box* box = FindBox(shopType, boxLevel);
  if (!box || box->Gachachance.empty()) {
    Log::Error(kNoBoxData);
    return {};
  }
  std::vector<cfg::item::gacha> entries;
  for (const auto& entry : box->Gachachance) {
    // Each entry is tested against a number of its own, so one draw may let in several qualities
    // or none.
    if (Random::Range(0, GlobalConfig::MaxBoxGacha) <= entry.Chance) entries.push_back(entry);
  }
  return entries;
}

ItemCounts ShopHub::GetItemListByPool(ShopType shopType, int boxLevel) const {
  const auto entries = GetPoolListByGacha(shopType, boxLevel);
  // Entries exist only if the box was found, so the lookup below cannot give null.
  if (entries.empty()) return {};
  const Box& box = *FindBox(shopType, boxLevel);
  ItemCounts items;
  // Extras go in before the drawn items, because try_emplace would drop an extra whose id was
  // already there. If the extras repeat an id, the first number stays.
  for (const auto& extra : box.Extrareward) items.try_emplace(extra.Id, extra.Num);
  for (const auto& entry : entries) {
    const auto* pool = PoolOf(box, entry.Quality);
    // An entry with a Num of 3 makes three separate picks from its pool, so the same item can come
    // up more than once.
    for (int i = 0; pool && i < entry.Num; ++i) DB_Extension::NewOrAdd(items, GetOneItemByPool(*pool), 1);
  }
  return items;
}

int ShopHub::GetOneItemByPool(const std::vector<cfg::item::list>& pool) const {
  const auto* entry = WeightedPick(pool);
  // The result is 0 when nothing could be picked from the pool.
  return entry ? entry->Id : 0;
}

}  // namespace tarnwick
