#pragma once

#include <string>
#include <vector>

#include "battle/entity/battle_types.h"
#include "battle/grid/use_grid_item.h"

namespace engine {
class Camera;
class WorldSkeleton;
}  // namespace engine

namespace tarnwick {

class ConstrainedCameraEX;
class EquipEntityObject;

// The battle scene's stage hand. For each node it rebuilds the car from the preparation screen's grid: the
// body, a rack of squares that rides on its skeleton, and one entity for each piece.
class CarGenerate : public Component {
 public:
  using Pieces = std::vector<Handle<EquipEntityObject>>;

  // Empty outside the battle scene.
  static Handle<CarGenerate> Instance();

  void Init(const GridCells& useGridArrayDatas, std::vector<PlacedEquip> useGridEquipsDatas);
  void Create(const std::string& tankName);
  void ChangeEquipState(RoleStateType stateType);

  const Pieces& GetEquipEntityObjectsList() const { return useEquipEntityObjects; }
  // The pieces beside those of one kind, once for each square that touches. Toolboxes and fuel never count.
  Pieces GetNearGridEquip(int weaponTypeId) const;
  Handle<Camera> GameCamera() const { return gameCamera; }
  Handle<ConstrainedCameraEX> FollowCamera() const;

  void Describe(Fields& fields) override;

  ObjectHandle SenceRoot;
  ObjectHandle BulletParent;
  ObjectHandle leftSide;  // monsters that pass this are gone

 private:
  void OnWake() override;

  void CreateCar();
  void CreateGridBg();
  void GenerateGridMartix(ObjectHandle gridParent, ObjectHandle gridBg);
  void CreateSquare(GridCoordinate at, ObjectHandle grid);
  void InitGridBgMartic(ObjectHandle gridBg);
  void GenerateEquip(ObjectHandle equipParent);
  Vec2 SquarePosition(GridCoordinate at) const;
  // Where the car waits for its drive-in: out of sight to the left of the game camera.
  Vec2 WaitingPosition() const;
  Vec2 CalculateCenterPos(const PlacedEquip& equipItem) const;
  void UpdateUseBackpackageFrame();

  // A square's size and the gaps between squares, in the rack's own units.
  int gridWidth = 2;
  int gridHeight = 2;
  int gridScale = 1;
  int cellIndexOffset = 0;
  Vec2 offset;
  Handle<Camera> gameCamera;
  ObjectHandle gridItem;        // the pattern of a square
  ObjectHandle gridTempParent;  // where the rack is put together, at the origin
  ObjectHandle gridBgTemp;      // the pattern of the rack's carrier
  ObjectHandle carTran;         // the pattern of the car's root

  std::string m_TankName;
  ObjectHandle generalCarTran;
  Handle<WorldSkeleton> _carSkeletonAnimation;
  GridArray<UseGridItem> gridBgArray;
  GridCells userGridBgArrayDatas{};
  std::vector<PlacedEquip> useEquipDatas;
  Pieces useEquipEntityObjects;
};

}  // namespace tarnwick
