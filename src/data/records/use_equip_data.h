#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace tarnwick {

// The backpack grid as it is saved, row by row: 1 for an unlocked cell, 0 for a locked one.
constexpr int kSavedGridRows = 7;
constexpr int kSavedGridCells = 5;
using GridCells = std::array<std::array<int, kSavedGridCells>, kSavedGridRows>;

// The cell that one square of a placed piece covers.
struct EquipChildItemData {
  // A damaged save may name a cell that does not exist.
  bool IsOnGrid() const {
    return rowIndex >= 0 && rowIndex < kSavedGridRows && cellIndex >= 0 && cellIndex < kSavedGridCells;
  }
  bool operator==(const EquipChildItemData&) const = default;

  static constexpr std::string_view kClassName = "EquipChildItemData";
  static void Fields(auto field) {
    field("rowIndex", &EquipChildItemData::rowIndex);
    field("cellIndex", &EquipChildItemData::cellIndex);
  }

  int rowIndex = 0;
  int cellIndex = 0;
};

// One piece of a saved run. Only a piece that is on the car has a position and squares.
struct UseEquipData {
  bool operator==(const UseEquipData&) const = default;

  static constexpr std::string_view kClassName = "UseEquipData";
  static void Fields(auto field) {
    field("BagPoolID", &UseEquipData::BagPoolID);
    field("MergeWeaponID", &UseEquipData::MergeWeaponID);
    field("LocalPosX", &UseEquipData::LocalPosX);
    field("LocalPosY", &UseEquipData::LocalPosY);
    field("LocalPosZ", &UseEquipData::LocalPosZ);
    field("EquipChildItemDatas", &UseEquipData::EquipChildItemDatas);
  }

  int BagPoolID = 0;
  int MergeWeaponID = 0;  // 0 for a piece that unlocks cells.
  float LocalPosX = 0;
  float LocalPosY = 0;
  float LocalPosZ = 0;
  // By the name of the square's object.
  std::optional<engine::OrderedMap<std::string, EquipChildItemData>> EquipChildItemDatas;
};

}  // namespace tarnwick
