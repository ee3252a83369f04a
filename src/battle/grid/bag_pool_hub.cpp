/*
 * Sorts the rows of the bag pool table into lists that suit the player's equipment, and draws
 * offers from them. ResetData fills the lists and has to run before any draw, and again when the
 * equipment changes. Most draws go by weight: rows that cannot be placed are filtered out, the
 * rest get shares of a number range, and a random number picks the share. Offers are pointers to
 * table rows, so the table must outlive them.
 */
#include "battle/grid/bag_pool_hub.h"

#include <algorithm>

#include "config/equip_type.h"
#include "data/hubs/equip_hub.h"
#include "engine/core/random.h"
#include "framework/log.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

using Offers = BagPoolHub::Offers;

constexpr int kAdGridPool = 1;
constexpr int kNormalPool = 2;
constexpr int kSeniorPool = 3;

// A row's share of the numbers from 1 to the total weight: above minWight, up to maxWight.
struct BagPoolWight {
  BagPoolHub::Offer bagPool;
  int minWight;
  int maxWight;
};

// Weights of 5, 0 and 3 give the shares 0 to 5, 5 to 5 and 5 to 8. A draw of 6 then picks the
// third row, and the second can never be picked, as its share is empty.
std::vector<BagPoolWight> GetBagPoolWight(const Offers& rows) {
  std::vector<BagPoolWight> shares;
  int sum = 0;
  for (const auto* row : rows) {
    shares.push_back({row, sum, sum + row->Value3});
    sum += row->Value3;
  }
  return shares;
}

int Total(const std::vector<BagPoolWight>& shares) { return shares.empty() ? 0 : shares.back().maxWight; }

BagPoolHub::Offer GetBagPoolByWight(const std::vector<BagPoolWight>& shares) {
  const int draw = Random::RangeInclusive(1, Total(shares));
  for (const BagPoolWight& share : shares) {
    if (share.minWight < draw && draw <= share.maxWight) return share.bagPool;
  }
  return nullptr;
}

// Rows are not used up, so the same one can come more than once. Draws that find no row are left
// out, which can make the result shorter than count.
void Draw(const std::vector<BagPoolWight>& shares, int count, Offers& offers) {
  for (int i = 0; i < count; ++i) {
    if (const auto* row = GetBagPoolByWight(shares)) offers.push_back(row);
  }
}

// Swaps each offer of the front half with any offer.
Offers RandomData(Offers list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count / 2; ++i) std::swap(list[i], list[Random::Range(0, count)]);
  return list;
}

// The anchor is where the shape's top left cell goes: at row 2, cell 3, the shape's second row
// starts at row 3, cell 3. Only filled cells of the shape have to be on the grid and free; its
// blank ones may overlap anything.
bool isShapeMatch(GridCoordinate anchor, const BagPoolHub::Shape& shape, const GridCells& grid) {
  for (int row = 0; row < std::ssize(shape); ++row) {
    for (int cell = 0; cell < std::ssize(shape[row]); ++cell) {
      const GridCoordinate at{anchor.rowIndex + row, anchor.cellIndex + cell};
      // IsOnGrid has to be tested first, since it guards the index into the grid.
      if (shape[row][cell] && (!at.IsOnGrid() || grid[at.rowIndex][at.cellIndex])) return false;
    }
  }
  return true;
}

// The guide's offers, without any row that the table lacks.
Offers RowsById(std::initializer_list<int> ids) {
  Offers offers;
  for (const int id : ids) {
    if (const auto* row = AllTabs().TbBagPool.GetOrDefault(id)) {
      offers.push_back(row);
    } else {
      Log::Error("背包池{0}不存在，请检查", id);
    }
  }
  return offers;
}

}  // namespace

// The usable weapons are gathered before the rows are sorted, because AddToPools looks them up.
// The lists are emptied first so that a second call does not double the offers.
void BagPoolHub::ResetData() {
  _canUseEquipDict.clear();
  for (const int id : EquipHub::Ins().GetCurrEquip()) {
    if (const auto* weapon = AllTabs().TbWeapon.GetOrDefault(id))
      _canUseEquipDict.emplace(weapon->WeaponId, weapon);
  }
  for (Offers* pool : {&_selfAdWeaponBagpool, &_selfWeaponBagpool, &_adGridList, &_normalItemList,
                       &_normalAdItemList, &_seniorItemList}) {
    pool->clear();
  }
  for (const auto& row : AllTabs().TbBagPool.DataList) AddToPools(row);
}

// One row can land in two lists: an equipment row of the normal pool that is not a support piece
// also goes to the weapon lists.
void BagPoolHub::AddToPools(const cfg::bagpool::BagPool& row) {
  if (row.Pooltype == kAdGridPool) return _adGridList.push_back(&row);

  const bool isEquip = row.Rewardtype == kEquipReward;
  const auto* merge = isEquip ? FindRow(AllTabs().TbWeaponMerge, row.Value) : nullptr;
  // Without a merge row the kind of weapon is unknown, so the offer is dropped.
  if (isEquip && !merge) return;
  const int kind = merge ? merge->Weaponid : 0;
  // Equipment is offered only if the player has that kind equipped; qiandan is the exception and
  // always passes.
  if (isEquip && kind != cfg::EquipType::qiandan && !_canUseEquipDict.contains(kind)) return;

  if (row.Pooltype == kSeniorPool) _seniorItemList.push_back(&row);
  if (row.Pooltype != kNormalPool) return;
  const bool adLocked = row.IfAds == 1;
  (adLocked ? _normalAdItemList : _normalItemList).push_back(&row);
  if (isEquip && !cfg::EquipType::IsSupport(kind)) {
    (adLocked ? _selfAdWeaponBagpool : _selfWeaponBagpool).push_back(&row);
  }
}

Offers BagPoolHub::GetInitWeapon(int count) const {
  Offers candidates = _selfWeaponBagpool;
  // Keeps the rows whose value ends in 1, so 1041 would stay and 1042 would go.
  std::erase_if(candidates, [](Offer row) { return row->Value % 10 != 1; });
  Offers offers;
  while (std::ssize(offers) < count && !candidates.empty()) {
    const auto picked = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    offers.push_back(*picked);
    // Taken out once picked, so no row comes twice, and the result is shorter than count when the
    // candidates run out. Each has the same chance here; weights play no part.
    candidates.erase(picked);
  }
  return offers;
}

Offers BagPoolHub::GetRandomNormalEquip(int count, const GridCells& gridBgArray) const {
  const auto adLocked = GetBagPoolWight(FilterRandomBagPoolData(_normalAdItemList, gridBgArray));
  const auto normal = GetBagPoolWight(FilterRandomBagPoolData(_normalItemList, gridBgArray));
  const auto allWeight = static_cast<float>(Total(adLocked) + Total(normal));
  Offers offers;
  // At most one ad-locked offer comes up, with a chance equal to its pool's part of the whole
  // weight: 20 against 80 gives one time in five. With no ad-locked weight the test is 0 < 0 and
  // fails.
  if (Random::Value() * allWeight < static_cast<float>(Total(adLocked))) Draw(adLocked, 1, offers);
  Draw(normal, count - static_cast<int>(offers.size()), offers);
  // Mixed because the ad-locked offer, if there is one, was drawn first and would otherwise always
  // lead.
  return RandomData(std::move(offers));
}

// Offers are left in the order drawn, so the senior one comes first and normal ones fill the rest.
Offers BagPoolHub::GetRandomSeniorEquip(int count, const GridCells& gridBgArray) const {
  Offers offers;
  Draw(GetBagPoolWight(_seniorItemList), 1, offers);
  Draw(GetBagPoolWight(FilterRandomBagPoolData(_normalItemList, gridBgArray)), count - 1, offers);
  return offers;
}

BagPoolHub::Offer BagPoolHub::RandomGrid() const {
  return _adGridList.empty() ? nullptr : _adGridList[Random::Range(0, static_cast<int>(_adGridList.size()))];
}

// Works on its own copy, so the pools stay whole for the next draw. Only grid rewards are tested;
// equipment passes even when the bag is full.
Offers BagPoolHub::FilterRandomBagPoolData(Offers list, const GridCells& gridBgArray) const {
  std::erase_if(list, [&](Offer row) {
    return row->Rewardtype == kGridReward &&
           !CheckGridIsCanUse(gridIdToCountDict.at(row->Value), gridBgArray);
  });
  return list;
}

// One fitting anchor is enough. The shape is tried just as given, without turning it.
bool BagPoolHub::CheckGridIsCanUse(const Shape& gridShape, const GridCells& gridBgArray) {
  return std::ranges::any_of(
      kGridPositions, [&](GridCoordinate anchor) { return isShapeMatch(anchor, gridShape, gridBgArray); });
}

Offers BagPoolHub::GetGameGuideEquipList1_1() { return RowsById({401, 404, 405}); }

Offers BagPoolHub::GetGameGuideEquipList1_2() { return RowsById({401, 402, 413}); }

Offers BagPoolHub::GetGameGuideEquipList4_1() { return RowsById({402, 404, 405}); }

Offers BagPoolHub::GetGameGuideGridList4_3() { return RowsById({103}); }

// An equipped kind gives the row of the weapon the player has equipped; for other kinds the type
// id itself is looked up as a row id, which may find nothing.
const cfg::weapon::Weapon* BagPoolHub::GetCurrentLevelWeapon(int weaponTypeId) const {
  const auto usable = _canUseEquipDict.find(weaponTypeId);
  return usable != _canUseEquipDict.end() ? usable->second : AllTabs().TbWeapon.GetOrDefault(weaponTypeId);
}

const cfg::weaponmerge::WeaponMerge* BagPoolHub::GetWeaponMerge(int weaponId) {
  return AllTabs().TbWeaponMerge.GetOrDefault(weaponId);
}

}  // namespace tarnwick
