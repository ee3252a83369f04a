/*
 * Checks the pieces of equipment through their whole life: weapon rows, the pieces on the grid
 * that merge up to level 4, the offers that bring them into play, the guide and the slots. The
 * tables are joined by number, as a kind plus a level gives both the weapon id and, through
 * MergeId, the piece id. CheckEquipment first makes sure each kind has its rows and offers, then
 * checks rows one by one, and last runs the guide and slot checks, which weigh many rows together.
 */
#include <algorithm>
#include <set>

#include "config/equip_type.h"
#include "config/table_check.h"

namespace test {
namespace {

using cfg::EquipType;
using cfg::bagpool::BagPool;
using cfg::weapon::Weapon;
using cfg::weaponmerge::WeaponMerge;

constexpr int kFlamer = 10201;
constexpr int kLaser = 10801;
constexpr int kMergeLevels = 4;
constexpr int kFragment = 2;
constexpr int kSlots = 8;
constexpr int kShapes = 8;
constexpr int kFirstOffers = 3;
constexpr int kExtraCellsPool = 1, kNormalPool = 2, kSeniorPool = 3;
constexpr int kGridOffer = 1, kPieceOffer = 2;

// Kind 10201 at level 1 gives 110201 and at level 4 gives 110204, so the last digit of such an id
// is the level.
int MergeId(int kind, int level) { return 99999 + kind + level; }

void CheckUpgrade(const cfg::Tables& tables, const Weapon& weapon, const RowCheck& row) {
  // A weapon without a cost has no further level to check, so its NextLevel is not looked at.
  if (weapon.NeedWeapon.empty()) return;
  row.Names("next_level", weapon.NextLevel, tables.TbWeapon);
  row.Require(weapon.NextLevel == weapon.ID + 1, "next_level", "must be the next id");
  // The size has to be right before NeedWeapon[0] is read, hence the return.
  if (!row.Require(weapon.NeedWeapon.size() == 2, "need_weapon", "must be [fragment, count]")) return;
  const auto* item = row.Names("need_weapon", weapon.NeedWeapon[0], tables.TbItem);
  row.Require(!item || item->ItemType == kFragment, "need_weapon", "must name a fragment");
}

void CheckWeapon(const cfg::Tables& tables, const Weapon& weapon, const RowCheck& row) {
  // Kind 10201 at level 3 must have id 10203. At level 1 the id equals the kind, which other
  // checks use to find a weapon by its kind.
  row.Require(weapon.ID == weapon.WeaponId + weapon.Level - 1, "ID", "must be kind + level - 1");
  row.Text("Name", weapon.Name);
  row.Text("Desc", weapon.Desc);
  for (const auto& [key, id] :
       {std::pair{"Name1", weapon.Name1}, {"Name2", weapon.Name2}, {"Name3", weapon.Name3}}) {
    // These three names are optional, with 0 for none.
    if (id != 0) row.Text(key, id);
  }
  row.Within("Quality", +weapon.Quality, 2, 4);
  // The level 1 piece stands for its kind. If it is absent the shape is not compared, and
  // CheckKind asks for that row.
  if (const WeaponMerge* piece = tables.TbWeaponMerge.GetOrDefault(MergeId(weapon.WeaponId, 1)))
    row.Require(weapon.Shape == piece->Shape, "shape", "must be that of its piece on the grid");
  if (weapon.WeaponId != EquipType::qiandan) row.Positive("cdtime", weapon.Cdtime);
  if (weapon.WeaponId == kFlamer) row.Require(weapon.AtkDis > 3, "atk_dis", "must be above 3 to give a cone");
  // A weapon without attack may leave its attack type unset.
  if (weapon.Atk > 0) row.Within("atk_type", weapon.AtkType, 1, 2);
  CheckUpgrade(tables, weapon, row);
}

void CheckBullet(const cfg::Tables& tables, const WeaponMerge& piece, const RowCheck& row) {
  const auto* bullet = row.Names("bullet_id", piece.BulletId, tables.TbBulletConfig);
  if (!bullet) return;
  const int kind = piece.Weaponid;
  // What a bullet must hold depends on its kind. Kinds in neither group need only a speed.
  const bool pulses = kind == kFlamer || kind == kLaser;
  const bool bursts =
      kind == EquipType::huojian || kind == EquipType::zhongpao || kind == EquipType::xuanzhuanfeidun;
  row.Require(bullet->BulletSpeed > 0, "bullet_id", "needs a speed");
  // Read it as an implication: a kind that does not pulse passes whatever its hit values are.
  row.Require(!pulses || (bullet->HitCd > 0 && bullet->HitNum > 0), "bullet_id", "needs hit_cd and hit_num");
  row.Require(!bursts || bullet->Boomrange > 0, "bullet_id", "needs a boomrange");
}

void CheckPiece(const cfg::Tables& tables, const WeaponMerge& piece, const RowCheck& row) {
  // The level has no column of its own here and is read from the id: 110203 gives 3, and the next
  // line rebuilds 110203 from kind 10201 and 3.
  const int level = piece.ID % 10;
  row.Require(piece.ID == MergeId(piece.Weaponid, level), "ID", "must be 99999 + kind + level");
  // Piece 110203 must lead to 110204, and 110204 must hold 0 because merging ends at level 4.
  row.Require(piece.NextLevel == (level < kMergeLevels ? piece.ID + 1 : 0), "next_level",
              "must lead up to level 4");
  row.Within("shape", piece.Shape, 1, kShapes);
  row.Text("Name", piece.Name);
  row.Text("text1", piece.Text1);
  row.Text("text2", piece.Text2);
  row.Text("text3", piece.Text3);
  if (piece.Weaponid == EquipType::qiandan) row.Positive("coin_add", piece.CoinAdd);
  if (piece.Weaponid == EquipType::gun) {
    // A gun piece shares its id with a skill, and that skill's first trigger value must be above
    // 0. The list is tested for being empty before its first entry is read.
    const auto* skill = row.Names("ID", piece.ID, tables.TbSkill);
    row.Require(!skill || (!skill->TriggerValue.empty() && skill->TriggerValue[0] > 0), "ID",
                "needs a trigger_value in the skill of this id");
  }
  const Weapon* weapon = row.Names("weaponid", piece.Weaponid, tables.TbWeapon);
  // The bullet is checked only for kinds that attack, judged by the weapon's level 1 row.
  if (weapon && weapon->Atk > 0) CheckBullet(tables, piece, row);
}

// Asks for all that one kind needs to be playable: its first weapon row, its four pieces and two
// offers. Nothing else reports a kind that is absent, since the row checks see only rows that
// exist.
void CheckKind(TableCheck& check, int kind) {
  const cfg::Tables& tables = check.tables;
  check.HasRows(tables.TbWeapon, {kind});
  for (int level = 1; level <= kMergeLevels; ++level)
    check.HasRows(tables.TbWeaponMerge, {MergeId(kind, level)});
  const auto hasOffer = [&](const auto& test) {
    return std::ranges::any_of(tables.TbBagPool.DataList, test);
  };
  // A missing offer has no row to blame, so the report goes to the table as a whole.
  const RowCheck pool = check.Whole(tables.TbBagPool);
  // The normal pool needs the exact level 1 piece, free of ads. A level 2 piece or one behind an
  // ad does not count.
  pool.Require(hasOffer([&](const BagPool& offer) {
                 return offer.Pooltype == kNormalPool && offer.IfAds == 0 && offer.Value == MergeId(kind, 1);
               }),
               "value", fmt::format("needs a free level-1 offer of {}", kind));
  // Dividing by 100 drops the level: 110203 and 110201 both give 1102. So a senior offer of any
  // level will do, with or without an ad.
  pool.Require(hasOffer([&](const BagPool& offer) {
                 return offer.Pooltype == kSeniorPool && offer.Value / 100 == MergeId(kind, 1) / 100;
               }),
               "value", fmt::format("needs a senior offer of {}", kind));
}

void CheckOffer(const cfg::Tables& tables, const BagPool& offer, const RowCheck& row) {
  row.Within("pooltype", offer.Pooltype, kExtraCellsPool, kSeniorPool);
  // In the pool of extra cells both bounds are 1, so only grid pieces pass there; the other pools
  // also allow weapon pieces.
  row.Within("rewardtype", offer.Rewardtype, kGridOffer,
             offer.Pooltype == kExtraCellsPool ? kGridOffer : kPieceOffer);
  row.Positive("value3", offer.Value3);
  // The meaning of Value follows the reward type: a shape from 1 to 8 for a grid piece, the id of
  // a merge piece otherwise.
  if (offer.Rewardtype == kGridOffer) row.Within("value", offer.Value, 1, kShapes);
  if (offer.Rewardtype == kPieceOffer) row.Names("value", offer.Value, tables.TbWeaponMerge);
}

// The guide goes on only when all its pieces are on the 3 x 3 block. Three bars of two cells and two single
// cells always fit, as do fewer bars.
void CheckGuideOffers(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  const RowCheck pool = check.Whole(tables.TbBagPool);
  if (const BagPool* cells = pool.Names("ID", 103, tables.TbBagPool)) {
    const bool isOneWide = cells->Value == 1 || cells->Value == 5 || cells->Value == 6;
    check.At(tables.TbBagPool, 103)
        .Require(cells->Rewardtype == kGridOffer && cells->IfAds == 0 && isOneWide, "value",
                 "must be a free grid piece one cell wide");
  }
  std::set<int> kinds;
  int bars = 0;
  for (const int id : {401, 402, 404, 405, 413}) {
    const BagPool* offer = pool.Names("ID", id, tables.TbBagPool);
    const WeaponMerge* piece = offer ? tables.TbWeaponMerge.GetOrDefault(offer->Value) : nullptr;
    const RowCheck row = check.At(tables.TbBagPool, id);
    // The piece is found only through its offer, so testing it first also covers the reads of the
    // offer.
    if (!row.Require(piece && offer->IfAds == 0 && piece->NextLevel != 0, "value",
                     "must be a free piece that merges"))
      continue;
    // The bar is counted before the test below, so of four bars it is the fourth that is reported.
    bars += piece->Shape == 2;
    // Inserting fails when the kind is already in the set, which puts the blame on the later of
    // two equal pieces.
    row.Require(kinds.insert(piece->Weaponid).second, "value", "must differ from the guide's other pieces");
    row.Require(piece->Shape <= 2 && bars <= 3, "value",
                "must fit the base block with the guide's other pieces");
  }
}

// No battle starts with an empty slot, and however the slots are filled there are three weapons to offer.
void CheckSlotsAtLevel(TableCheck& check, int level) {
  const cfg::Tables& tables = check.tables;
  const auto isOwned = [&](const Weapon& weapon) {
    // Counting level 1 rows alone counts each kind once. The comparison is strict, so a piece with
    // NeedUnlock 2 is owned from level 3 on.
    return weapon.Level == 1 && weapon.Showbag != 0 && weapon.NeedUnlock < level;
  };
  const auto owned = std::ranges::count_if(tables.TbWeapon.DataList, isOwned);
  const auto support = std::ranges::count_if(tables.TbWeapon.DataList, [&](const Weapon& weapon) {
    return isOwned(weapon) && EquipType::IsSupport(weapon.WeaponId);
  });
  const auto slots = std::ranges::count_if(tables.TbUnlockPlace.DataList,
                                           [&](const auto& slot) { return slot.NeedChapter < level; });
  const RowCheck table = check.Whole(tables.TbUnlockPlace);
  // With more slots than pieces, some slot could not be filled.
  table.Require(slots <= owned, "need_chapter",
                fmt::format("opens {} slots for {} pieces at level {}", slots, owned, level));
  // This takes the worst case, where each owned support piece sits in a slot. Five slots and two
  // support pieces leave 3 and pass; three support pieces leave 2 and fail. The counts are signed,
  // so more support pieces than slots gives a negative number and fails too.
  table.Require(slots - support >= kFirstOffers, "need_chapter",
                fmt::format("may leave too few weapons at level {}", level));
}

void CheckSlots(TableCheck& check) {
  const auto& slots = check.tables.TbUnlockPlace;
  check.Numbered(slots, 1, kSlots);
  check.Whole(slots).Require(slots.DataList.size() == kSlots, "ID", "needs exactly 8 rows");
  // Equal neighbours are allowed, so two slots may open with the same chapter.
  check.Whole(slots).Require(
      std::ranges::is_sorted(slots.DataList, {}, &cfg::unlockplace::UnlockPlace::NeedChapter), "need_chapter",
      "must never fall");
  // It runs one level past the chapters because the tests use a strict comparison: with 20
  // chapters, what needs chapter 20 first counts at level 21.
  for (int level = 1; level <= std::ssize(check.tables.TbChapter.DataList) + 1; ++level)
    CheckSlotsAtLevel(check, level);
}

}  // namespace

void CheckEquipment(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  for (int kind = EquipType::gun; kind <= EquipType::matrix; kind += 100) CheckKind(check, kind);
  check.Numbered(tables.TbWeapon, EquipType::gun, 2);
  check.EachRow(tables.TbWeapon, std::bind_front(CheckWeapon, std::cref(tables)));
  check.EachRow(tables.TbWeaponMerge, std::bind_front(CheckPiece, std::cref(tables)));
  check.EachRow(tables.TbBagPool, std::bind_front(CheckOffer, std::cref(tables)));
  if (const Weapon* money = tables.TbWeapon.GetOrDefault(EquipType::qiandan)) {
    // A Showbag of 0 also keeps this kind out of the owned pieces that CheckSlotsAtLevel counts.
    check.At(tables.TbWeapon, money->ID).Require(money->Showbag == 0, "showbag", "must be 0");
  }
  check.HasRows(tables.TbBulletConfig, {9, 40003});
  CheckGuideOffers(check);
  CheckSlots(check);
}

}  // namespace test
