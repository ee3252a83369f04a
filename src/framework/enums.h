#pragma once

#include "engine/core/enum_names.h"

// The enumerations that several parts of the game share. Saves and design tables hold their numbers.
namespace tarnwick {

// The items that the rules know by id. Item ids are plain ints everywhere, so these are too.
namespace ItemID {
inline constexpr int Coin = 1;
inline constexpr int Diamond = 2;
inline constexpr int AdCoupon = 3;
inline constexpr int Silver = 4;
inline constexpr int Power = 5;
inline constexpr int RandomGreenFrag = 1013;
inline constexpr int RandomBlueFrag = 1014;
inline constexpr int RandomPurpleFrag = 1015;
}  // namespace ItemID

enum class ItemType { Currency = 1, EquipFrag, Gift, CarFrag };
ENUM_NAMES(ItemType, Currency, EquipFrag, Gift, CarFrag)

// A place that the player can be sent to. The value is its row in the table of function unlocks.
enum class FuncType {
  None,
  Equip,
  Shop,
  Garage,
  Login,
  Vip,
  Activity,
  Level,
  TaskDay,
  TaskWeek,
  TaskOnline,
  FirstGift,
  Rank,
  Endless,
  MainTask,
  PrizeWheel
};
ENUM_NAMES(FuncType, None, Equip, Shop, Garage, Login, Vip, Activity, Level, TaskDay, TaskWeek, TaskOnline,
           FirstGift, Rank, Endless, MainTask, PrizeWheel)

// What a task counts. From PassAssignLevel on, only main tasks do.
enum class TaskEventType {
  PassLevel = 1,
  ConsumedDiamond,
  ConsumedGold,
  ConsumedPower,
  KillEnemy,
  LoginDay,
  ClearLevel,
  OnlineTime,
  PassMainLevel,
  RefrashShop,
  Ad,
  SuperBox,
  PassEndlessLevel,
  PassAssignLevel,
  UltimateSkill,
  UpgradeAssignCarAttrCount,
  AdvanceAssignCarTo,
  UseAssignEquipPassLevel,
  UseAssignCarPassLevel
};
ENUM_NAMES(TaskEventType, PassLevel, ConsumedDiamond, ConsumedGold, ConsumedPower, KillEnemy, LoginDay,
           ClearLevel, OnlineTime, PassMainLevel, RefrashShop, Ad, SuperBox, PassEndlessLevel,
           PassAssignLevel, UltimateSkill, UpgradeAssignCarAttrCount, AdvanceAssignCarTo,
           UseAssignEquipPassLevel, UseAssignCarPassLevel)

enum class TaskType { Online, Day, Week };
ENUM_NAMES(TaskType, Online, Day, Week)

enum class GameGuideType { FirstGame = 101, NewEquip, UpgradeEquip, AddGrid, AddSecondaryEquip, MainTask };
ENUM_NAMES(GameGuideType, FirstGame, NewEquip, UpgradeEquip, AddGrid, AddSecondaryEquip, MainTask)

enum class GameMode { Battle = 1, Endless };
ENUM_NAMES(GameMode, Battle, Endless)

// The badges of the home screen's tabs, then those of the windows behind them.
enum class RedPointID {
  Null = -1,
  MainEquip = 1001,
  MainShop,
  MainLevel,
  MainGarage,
  MainActivity,
  LoginView = 2001,
  LevelNode,
  CarAdvanceView,
  CarAttrAd,
  TaskView,
  FirstRechargeView,
  PrizeWheelView,
  MainTaskView
};
ENUM_NAMES(RedPointID, Null, MainEquip, MainShop, MainLevel, MainGarage, MainActivity, LoginView, LevelNode,
           CarAdvanceView, CarAttrAd, TaskView, FirstRechargeView, PrizeWheelView, MainTaskView)

// The settings record stores a language by its name.
enum class LanguageType { ChineseSimplified, English, Korean, ChineseTraditional };
ENUM_NAMES(LanguageType, ChineseSimplified, English, Korean, ChineseTraditional)

// The values of the coin offers are their rows in the coin shop's table.
enum class ShopType { BigBox = 1, SuperBox, LittleCoin = 101, MediumCoin, LargeCoin };
ENUM_NAMES(ShopType, BigBox, SuperBox, LittleCoin, MediumCoin, LargeCoin)

enum class ShopCostType { Free, Ad, Coin, Diamond };
ENUM_NAMES(ShopCostType, Free, Ad, Coin, Diamond)

// The home screen shows its waiting popups from the highest priority down.
enum class EventPriority { Normal = 1, High = 100, Risk = 300 };

enum class GridItemType { Grid, Equip };
ENUM_NAMES(GridItemType, Grid, Equip)

// With Pop, a view's "SafeArea" grows from nothing when it is shown and shrinks away before it is hidden.
enum class UIFade { None, Pop };
ENUM_NAMES(UIFade, None, Pop)

enum class OutLineColor { Green, Orange, Blue };
ENUM_NAMES(OutLineColor, Green, Orange, Blue)

// The value is a car's id; the name is that of its rig and of its object in the garage.
enum class TankType { Tank1 = 1001, Tank2, Tank3, Tank4, Tank5, Tank6 };
ENUM_NAMES(TankType, Tank1, Tank2, Tank3, Tank4, Tank5, Tank6)

}  // namespace tarnwick
