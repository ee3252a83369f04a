/*
 * Builds the car for a node out of clones of the scene's patterns. Init stores the unlocked cells
 * and the pieces, and Create reads them, so Init has to come first. Create makes the body, hangs a
 * carrier on its skeleton, fills the rack with squares and pieces, and finally frames the outer
 * edges. Squares and pieces take their places from the same SquarePosition, which keeps them
 * aligned. The list of pieces stays behind for state changes and neighbour searches.
 */
#include "battle/world/car_generate.h"

#include <algorithm>
#include <map>

#include "battle/entity/player_entity.h"
#include "battle/view/constrained_camera.h"
#include "battle/view/equip_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/entity_spawn_factory.h"
#include "battle/world/game_world_manager.h"
#include "config/equip_type.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

struct CurrentStage {
  Handle<CarGenerate> _instance;
};

// The carrier works in art units, a hundredth of a world unit; at this scale a square is 1.6 world units
// wide.
constexpr float kRackScale = 80;
constexpr float kArtUnits = 100;
constexpr int kFirstPieceOrder = 20;
// How far the longest car, with the pieces that stick out of its rack, reaches ahead of its origin. It waits
// that far beyond the left edge of the screen, however wide, so that not even its nose shows before it drives
// in.
constexpr float kLongestCarReach = 7;

// Sets the rack on the car's bone. On the later cars that bone points up, and the rack is turned back.
void Mount(SceneObject& rack, const std::string& tankName) {
  struct Mounting {
    Vec2 position;
    float rotation;
  };
  static const std::map<std::string, Mounting> kMountings = {{"Tank3", {{143.88f, 0}, -89.812f}},
                                                             {"Tank4", {{89.44f, 0}, -88.181f}},
                                                             {"Tank5", {{164.7f, 0}, -88.057f}},
                                                             {"Tank6", {{98.4f, 6}, -91.207f}}};
  constexpr float kTank2Setback = 16;
  rack.SetLocalScale(kRackScale);
  if (const auto mounting = kMountings.find(tankName); mounting != kMountings.end()) {
    rack.SetLocalPosition(mounting->second.position);
    rack.SetLocalRotation(mounting->second.rotation);
  } else {
    // The pattern's x is in world units and becomes art units here: 1.2 turns into 120, or 104 for
    // Tank2.
    rack.SetLocalPosition(
        {rack.LocalPosition().x * kArtUnits - (tankName == "Tank2" ? kTank2Setback : 0), 0});
  }
}

}  // namespace

REGISTER_COMPONENT(CarGenerate);

Handle<CarGenerate> CarGenerate::Instance() { return Service<CurrentStage>()._instance; }

void CarGenerate::Describe(Fields& fields) {
  fields("gridWidth", gridWidth);
  fields("gridHeight", gridHeight);
  fields("gridScale", gridScale);
  fields("cellIndexOffset", cellIndexOffset);
  fields("offset", offset);
  fields("gameCamera", gameCamera);
  fields("gridItem", gridItem);
  fields("gridTempParent", gridTempParent);
  fields("gridBgTemp", gridBgTemp);
  fields("carTran", carTran);
  fields("SenceRoot", SenceRoot);
  fields("BulletParent", BulletParent);
}

void CarGenerate::OnWake() { Service<CurrentStage>()._instance = this; }

Handle<ConstrainedCameraEX> CarGenerate::FollowCamera() const {
  return gameCamera->Host().Get<ConstrainedCameraEX>();
}

void CarGenerate::Init(const GridCells& useGridArrayDatas, std::vector<PlacedEquip> useGridEquipsDatas) {
  userGridBgArrayDatas = useGridArrayDatas;
  useEquipDatas = std::move(useGridEquipsDatas);
}

// The order matters: the rack needs the skeleton that CreateCar finds, and the framing needs all
// squares in gridBgArray, which is emptied first of the last node's.
void CarGenerate::Create(const std::string& tankName) {
  m_TankName = tankName;
  gridBgArray = {};
  CreateCar();
  CreateGridBg();
  UpdateUseBackpackageFrame();
}

void CarGenerate::CreateCar() {
  generalCarTran = carTran->Clone();
  generalCarTran->name = "Car(Clone)";
  generalCarTran->SetActive(true);
  // Taken from the clone and not from the pattern, so this boundary travels with the car.
  leftSide = generalCarTran->Require("Boundary/Left");
  FollowCamera()->target = generalCarTran;
  const auto car = EntitySpawnFactory::Instance().CreateCar({.Path = m_TankName}, generalCarTran);
  _carSkeletonAnimation = car->getSkeletonAnimation();
}

void CarGenerate::CreateGridBg() {
  const ObjectHandle carrier = gridBgTemp->Clone();
  carrier->Get<BoneFollower>()->Follow(_carSkeletonAnimation, "player_weapon");
  carrier->SetActive(true);
  GenerateGridMartix(carrier->Require("GridNode"), carrier);
  // Moved only now that the carrier hangs on the car, so the finished rack goes along.
  generalCarTran->SetPosition(WaitingPosition());
}

// The usual start is kept only if it lies far enough left. With the view's edge at -9 the limit is
// -16: a start at -12 becomes -16, and one at -20 stays.
Vec2 CarGenerate::WaitingPosition() const {
  Vec2 at = WorldBase::getCarInitPos();
  at.x = std::min(at.x, gameCamera->View().min.x - kLongestCarReach);
  return at;
}

// The rack is filled under gridTempParent and moved over with its local pose kept, so the
// positions worked out for squares and pieces hold unchanged under the new parent. Locked cells
// get no square and stay empty in gridBgArray.
void CarGenerate::GenerateGridMartix(ObjectHandle gridParent, ObjectHandle gridBg) {
  const ObjectHandle grid = SceneObject::Create("Grid", gridTempParent);
  for (const GridCoordinate at : kGridPositions) {
    if (userGridBgArrayDatas[at.rowIndex][at.cellIndex]) CreateSquare(at, grid);
  }
  GenerateEquip(grid);
  grid->SetParent(gridParent, Keep::LocalPose);
  gridBg->SetParent(generalCarTran);
  Mount(*gridParent, m_TankName);
}

// The columns are centred on x = 0 and the bottom row stands on y = 0.
Vec2 CarGenerate::SquarePosition(GridCoordinate at) const {
  // Half a square is added to y because positions are centres. With size 2 and gaps of 0.5, row 0
  // lies at y = 1 and row 1 at 3.5; in a grid of five columns, column 0 lies at x = -5.
  const Vec2 size{gridWidth, gridHeight};
  return Vec2{at.cellIndex - (kGridCells - 1) / 2.f, at.rowIndex} * (size + offset) + Vec2{0, size.y / 2};
}

void CarGenerate::CreateSquare(GridCoordinate at, ObjectHandle grid) {
  const ObjectHandle square = gridItem->Clone(grid);
  // More than a label: InitGridBgMartic reads row and column back from this name, so it must be
  // set before that call. A name that does not parse leaves the square out of gridBgArray, and so
  // without a frame.
  square->name = GridItemName({at.rowIndex, at.cellIndex + cellIndexOffset});
  square->SetLocalScale(1);
  square->SetLocalPosition(SquarePosition(at));
  square->SetActive(true);
  const ObjectHandle bg = square->Require("bg");
  // BattleLayers lets this layer meet the monsters' bodies and their shots.
  bg->layer = LayerNamed("Player");
  bg->SetLocalScale(static_cast<float>(gridScale));
  bg->Add<BoxCollider>()->SetSize({gridWidth, gridHeight});
  InitGridBgMartic(square);
}

void CarGenerate::InitGridBgMartic(ObjectHandle gridBg) {
  if (const auto at = ParseGridItemName(gridBg->name)) {
    gridBgArray.Create(*at).Init(at->rowIndex, at->cellIndex, gridBg, gridBg->Require("bg"));
  }
}

void CarGenerate::GenerateEquip(ObjectHandle equipParent) {
  useEquipEntityObjects.clear();
  for (const PlacedEquip& placed : useEquipDatas) {
    const auto piece = EntitySpawnFactory::Instance().CreateEquip(placed.weaponMerge->ID, equipParent,
                                                                  CalculateCenterPos(placed));
    // Later pieces are drawn over earlier ones: the first gets 20, the second 21. A piece without
    // a skeleton still uses up its number.
    if (const auto skeleton = piece->getSkeletonAnimation())
      skeleton->sortingOrder = kFirstPieceOrder + static_cast<int>(useEquipEntityObjects.size());
    piece->SetEquipItem(placed);
    piece->ChangeState(RoleStateType::Idle);
    useEquipEntityObjects.push_back(piece);
  }
  CurrentBattle().GetPlayerEntity()->RefreshData();
}

// Takes the middle of the box around the squares, not their average: for squares at (-1, 1), (1,
// 1) and (-1, 3) that is (0, 2). The piece must cover at least one square, or at(0) throws.
Vec2 CarGenerate::CalculateCenterPos(const PlacedEquip& equipItem) const {
  Rect covered = Rect::Around(SquarePosition(equipItem.euipGridItems.at(0)), {});
  for (const GridCoordinate at : equipItem.euipGridItems)
    covered = covered.Union(Rect::Around(SquarePosition(at), {}));
  return covered.Center();
}

void CarGenerate::UpdateUseBackpackageFrame() {
  std::vector<ObjectHandle> topAndRightBoundary;
  for (const GridCoordinate at : kGridPositions) {
    UseGridItem* square = gridBgArray.At(at);
    if (!square) continue;
    square->FrameOuterSides(gridBgArray);
    // Whether an edge is active is known only after FrameOuterSides, and the active ones on the
    // right and top are handed to the battle world.
    for (const ObjectHandle edge : {square->RightTran(), square->TopTran()}) {
      if (edge->IsActive()) topAndRightBoundary.push_back(edge);
    }
  }
  CurrentBattle().TopAndRightBoundary = std::move(topAndRightBoundary);
}

void CarGenerate::ChangeEquipState(RoleStateType stateType) {
  for (const auto& piece : useEquipEntityObjects) piece->ChangeState(stateType);
}

CarGenerate::Pieces CarGenerate::GetNearGridEquip(int weaponTypeId) const {
  // Repeats are kept on purpose: a cell is listed once for each square it adjoins, so a piece that
  // touches along two squares is returned twice. Cells without a piece simply match nothing later.
  std::vector<GridCoordinate> beside;
  for (const auto& piece : useEquipEntityObjects) {
    if (piece->WeaponID() != weaponTypeId) continue;
    for (const GridCoordinate at : piece->GetEquipItem().euipGridItems) {
      std::ranges::copy(at.Neighbours(), std::back_inserter(beside));
    }
  }
  Pieces neighbours;
  for (const GridCoordinate at : beside) {
    for (const auto& piece : useEquipEntityObjects) {
      const int kind = piece->WeaponID();
      if (kind == cfg::EquipType::gongjuxiang || kind == cfg::EquipType::ranliaoguan) continue;
      if (std::ranges::count(piece->GetEquipItem().euipGridItems, at) > 0) neighbours.push_back(piece);
    }
  }
  return neighbours;
}

}  // namespace tarnwick
