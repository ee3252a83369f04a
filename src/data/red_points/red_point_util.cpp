/*
 * Works out from the hubs and tables whether something can be claimed, bought or upgraded, and
 * whether a function is open. Answers are computed on each call, and some depend on the present
 * time, so they can change although no data did.
 */
#include "data/red_points/red_point_util.h"

#include "config/setting_tables.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/log.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace tarnwick::RedPointUtil {
namespace {

bool AnyCar(auto condition) {
  return std::ranges::any_of(GarageHub::Ins().GarageData().AllCarDic().Values(), condition);
}

bool HasGoodsForVideo() {
  auto& shop = ShopHub::Ins();
  return std::ranges::any_of(AllTabs().TbShopDay.DataList, [&](const auto& row) {
    // The cost type is tested first, so goods data is looked up for video rows only.
    return ShopCostType{row.CostType} == ShopCostType::Ad && shop.GetGoodsData(row.ID)->BuyNum() > 0 &&
           !shop.IsGoodsAdCD(row.ID, DateTime::Now());
  });
}

}  // namespace

bool IsUnlockFunc(FuncType funcType) {
  const auto* row = AllTabs().TbFunction.GetOrDefault(static_cast<int>(funcType));
  if (!row) return false;
  const auto& unlock = row->Unlock;
  if (!unlock.empty() && unlock[0] == 0) return true;
  // The rule and its chapter are read in turn, so a rule of 0 needs no chapter; a list that lacks what is
  // read keeps the function shut.
  if (unlock.size() < 2) {
    Log::Error("function {0} has no chapter to open after", static_cast<int>(funcType));
    return false;
  }
  // The comparison is strict: a function with chapter 3 is shut while the current level is 3 and
  // opens at 4.
  return unlock[1] < LevelHub::Ins().GetCurrLevel();
}

bool IsHasEquipUpgrade() {
  auto& hub = EquipHub::Ins();
  return std::ranges::any_of(hub.EquipPackData().AllEquipDic(), [&](const auto& entry) {
    return !entry.second->Lock() && hub.IsCanUpgrade(entry.first);
  });
}

// Until the login hub exists the answer is no, and Ins() is not reached.
bool IsHasLoginReward() { return LoginHub::Exists() && LoginHub::Ins().CanGetReward(); }

bool IsActivityRedPoint() { return !LevelHub::Ins().IsGetAllEndlessReward(); }

bool IsHasTaskView() {
  auto& tasks = TaskHub::Ins();
  return tasks.IsHaveCompleteTask() || tasks.IsHaveBoxReward() || OnlineHub::Ins().IsHasOnlineReward();
}

bool IsHasLevelBoxReward() {
  auto& hub = LevelHub::Ins();
  return std::ranges::any_of(hub.LevelData().GetNodeDic(), [&](const auto& entry) {
    const auto& [level, claimed] = entry;
    // The current node does not count as earned: at node 4 of the current level 3 boxes are, so 2
    // claimed gives true and 3 claimed does not. Any other level in the map counts as complete.
    const int earned = level == hub.GetCurrLevel() ? hub.GetCurrNode() - 1 : GlobalConfig::EachLevelNodeNum;
    // std::ssize keeps the comparison signed; an unsigned size would turn an earned count of -1
    // into a huge number.
    return std::ssize(claimed) < earned;
  });
}

bool IsHasPrizeWheel() {
  auto& wheel = PrizeWheelHub::Ins();
  // One of the three is enough, so with the diamonds in hand neither the video flag nor the
  // cooldown is looked at.
  return UserHub::Ins().GetDiamondNum() >= GlobalConfig::PrizeWheelCost() || !wheel.PrizeWheelData().IsAD() ||
         !wheel.IsRefreshCD(DateTime::Now());
}

bool IsHasShopAD() {
  auto& hub = ShopHub::Ins();
  const auto& shop = hub.ShopData();
  const bool hasFreeBox = shop.SuperBoxFreeNum() > 0 || shop.BigBoxFreeNum() > 0;
  // Coins need both a pack left and an ended cooldown, whereas a free box needs just a remaining
  // count.
  const bool hasCoinsForVideo = shop.CoinNum() > 0 && !hub.IsLittleCoinAdCD();
  return !hub.IsDailyGoodsAdCD() || HasGoodsForVideo() || hasFreeBox || hasCoinsForVideo;
}

bool IsHasCarAdvanceAd() {
  auto& hub = GarageHub::Ins();
  const bool hasVideo = hub.GarageData().CarFragAdTimes() > 0;
  return AnyCar([&](const auto& car) {
    // A video helps an unlocked car that is below its maximum; CanAdvance counts even with no
    // videos left.
    return !car->Lock() && ((hasVideo && !hub.IsAdvanceMax(car->CarID())) || hub.CanAdvance(car->CarID()));
  });
}

bool IsHasGarageAd() {
  auto& hub = GarageHub::Ins();
  const auto& garage = hub.GarageData();
  if (garage.HealthADTimes() > 0 || garage.AtkADTimes() > 0) return true;
  // Health and attack videos count by themselves. Skill videos matter only if some car has enough
  // stars, so with none left the cars need not be searched.
  if (garage.UltiSkillAtkADTimes() <= 0 && garage.UltiSkillCDADTimes() <= 0) return false;
  return AnyCar([&](const auto& car) {
    const auto* row = hub.GetCarTb(car->CarID());
    return row && car->StarNum() >= row->CarskillUnlock;
  });
}

}  // namespace tarnwick::RedPointUtil
