#pragma once

#include <gmock/gmock.h>

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "shell/game_test.h"
#include "ui/battle/prepare/piece_arrangement.h"

namespace test {

// The preparation screen in the whole game, worked by real taps and drags. A test gets the pieces that it
// needs by resuming a run that has them on offer.
class PreparationTest : public GameTest {
 public:
  // Rows of the bag pool.
  static constexpr int kGun = 401;      // two squares wide
  static constexpr int kSoldier = 402;  // one square
  static constexpr int kToolbox = 405;  // two wide, and gives health
  static constexpr int kHook = 410;     // two over the right one of a row below
  static constexpr int kLockedGun = 601;
  static constexpr int kOneCell = 101;
  static constexpr int kTwoCellsHigh = 103;

  static constexpr const char* kStorage = "GameMainView/SafeArea/RightCenter/TemporaryStorage";

  PreparationTest();

  static tarnwick::LevelProgressData& Saved() {
    return tarnwick::LevelProgressHub::Ins().LevelProgressData();
  }
  static tarnwick::GameWorldManager& Run() { return tarnwick::GameWorldManager::Ins(); }
  static const tarnwick::PieceArrangement& Pieces();
  static tarnwick::DraggablePiece& Offer(int index) { return *Pieces().Offers().at(index); }
  static tarnwick::EquipItem& Placed(int index) { return *Pieces().Placed().at(index); }
  static tarnwick::UseEquipData Entry(int bagPoolId);
  static std::vector<int> RowsOf(const std::vector<tarnwick::UseEquipData>& saved);

  // Enters the saved run, which is at the second node of the third chapter, with the storage open.
  void Resume();
  void ResumeWith(std::initializer_list<int> offers);
  void AwaitParking();

  // Points of the screen. A row or cell may be a fraction, or off the grid.
  static engine::Vec2 PointOf(const engine::SceneObject& object);
  engine::Vec2 PointOf(std::string_view path) const { return PointOf(*At(path)); }
  engine::Vec2 Cell(float row, float cell) const;

  // Both take the piece by its first square, and bring its middle to the point.
  void Hold(tarnwick::DraggablePiece& piece, engine::Vec2 point);
  void Drop(tarnwick::DraggablePiece& piece, engine::Vec2 point);
  void Release();
  // Of the button bar.
  void Press(std::string_view button);
  bool IsLocked(std::string_view button) const;
  void WatchVideo();
};

}  // namespace test
