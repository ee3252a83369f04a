#pragma once

#include <string>

// The keys that records are stored under.
namespace tarnwick::DataNameDefine {

constexpr const char* UserData = "User_Data";
constexpr const char* TimeData = "Time_Data";
constexpr const char* LevelProgressData = "LevelProgress_Data";
constexpr const char* GarageData = "Garage_Data";
constexpr const char* EquipPackData = "EquipPack_Data";
constexpr const char* LevelData = "Level_Data";
constexpr const char* LoginData = "Login_Data";
constexpr const char* OnlineData = "Online_Data";
constexpr const char* PrizeWheelData = "PrizeWheel_Data";
constexpr const char* SettingData = "Setting_Data";
constexpr const char* ShopData = "Shop_Data";
constexpr const char* TaskData = "Task_Data";
constexpr const char* GameGuideData = "GameGuide_Data";

// There is one of these records for each car, piece and daily-shop slot; see ChildKey.
constexpr const char* CarData = "Car_Data";
constexpr const char* EquipData = "Equip_Data";
constexpr const char* GoodsData = "Good_Data";

inline std::string ChildKey(const std::string& prefix, int id) { return prefix + "_" + std::to_string(id); }

}  // namespace tarnwick::DataNameDefine
