#pragma once

#include <map>
#include <vector>

#include "battle/grid/grid.h"
#include "framework/singleton.h"

namespace tarnwick {

// Draws the pieces that the preparation screen offers. A draw that finds no row leaves its offer out.
class BagPoolHub : public BaseSingleton<BagPoolHub> {
 public:
  using Offer = const cfg::bagpool::BagPool*;
  using Offers = std::vector<Offer>;
  // Rows from the bottom up; 1 where the shape has a square.
  using Shape = std::vector<std::vector<int>>;

  static constexpr int kGridReward = 1;
  static constexpr int kEquipReward = 2;

  // Sorts the table into pools, leaving out the kinds that are not equipped.
  void ResetData();

  // Different level-1 weapons for the first node; fewer if there are not enough.
  Offers GetInitWeapon(int count) const;
  // Grid pieces that fit nowhere among the locked cells of `gridBgArray` are not offered.
  Offers GetRandomNormalEquip(int count, const GridCells& gridBgArray) const;
  Offers GetRandomSeniorEquip(int count, const GridCells& gridBgArray) const;
  Offer RandomGrid() const;
  static bool CheckGridIsCanUse(const Shape& gridShape, const GridCells& gridBgArray);

  // The guides' own offers: the first battle's, its refresh, the next node's, and the cells that its video
  // gives. A row that the table lacks is left out, with an error.
  static Offers GetGameGuideEquipList1_1();
  static Offers GetGameGuideEquipList1_2();
  static Offers GetGameGuideEquipList4_1();
  static Offers GetGameGuideGridList4_3();

  // The level that the player has of that kind, or its first level if it is not equipped.
  const cfg::weapon::Weapon* GetCurrentLevelWeapon(int weaponTypeId) const;
  static const cfg::weaponmerge::WeaponMerge* GetWeaponMerge(int weaponId);
  // The number of a piece's templates, which its four merge levels share.
  static int GetEquipResName(int equipId) { return equipId / 100; }

  // The shapes of the grid pieces by their ids.
  const std::map<int, Shape> gridIdToCountDict = {
      {1, {{1}}},      {2, {{1, 1}}},        {3, {{0, 1}, {1, 1}}},         {4, {{1, 1}, {1, 1}}},
      {5, {{1}, {1}}}, {6, {{1}, {1}, {1}}}, {7, {{1, 0}, {1, 0}, {1, 1}}}, {8, {{1, 0}, {1, 1}}}};

 private:
  void OnInit() override { ResetData(); }
  void AddToPools(const cfg::bagpool::BagPool& row);
  Offers FilterRandomBagPoolData(Offers list, const GridCells& gridBgArray) const;

  std::map<int, const cfg::weapon::Weapon*> _canUseEquipDict;
  Offers _selfAdWeaponBagpool;
  Offers _selfWeaponBagpool;
  Offers _adGridList;
  Offers _normalItemList;
  Offers _normalAdItemList;
  Offers _seniorItemList;
};

}  // namespace tarnwick
