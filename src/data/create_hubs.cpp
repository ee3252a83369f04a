#include "data/create_hubs.h"

#include "battle/grid/bag_pool_hub.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/time_hub.h"
#include "data/hubs/user_hub.h"
#include "data/red_points/red_point_hub.h"
#include "ui/battle/guide/game_guide_hub.h"

namespace tarnwick {

// A hub may use those before it as it starts. The badges read them all, and a new day resets them all.
void CreateHubs(std::unique_ptr<HubPresenter> presenter) {
  HubPresenter::Install(std::move(presenter));
  LevelHub::CreateInstance();
  GameGuideHub::CreateInstance();
  UserHub::CreateInstance();
  GarageHub::CreateInstance();
  EquipHub::CreateInstance();
  SettingHub::CreateInstance();
  LoginHub::CreateInstance();
  BagPoolHub::CreateInstance();
  TaskHub::CreateInstance();
  OnlineHub::CreateInstance();
  ShopHub::CreateInstance();
  LevelProgressHub::CreateInstance();
  PrizeWheelHub::CreateInstance();
  RedPointHub::CreateInstance();
  TimeHub::CreateInstance().RefreshLoginTime(DateTime::Now());
}

}  // namespace tarnwick
