/*
 * Keeps the pack of equipment in step with the chapter reached, and carries out equipping,
 * swapping and upgrading. Pieces are fetched through GetEquipData, which adds a missing one to the
 * pack, so even a question about an id can add a piece. The Refuse methods run before a change and
 * answer true when it must not happen. A PassLevel event runs InitEquipData again, which is also
 * how a new pack gets its first pieces.
 */
#include "data/hubs/equip_hub.h"

#include "config/equip_type.h"
#include "config/setting_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/hub_presenter.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/log.h"
#include "framework/messages/equip_event_define.h"
#include "framework/messages/game_guide_event_define.h"
#include "framework/messages/level_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// The step of the upgrade guide that waits for an upgrade.
constexpr int kUpgradeGuide = 3;
constexpr int kUpgradedStep = 4;

constexpr const char* kUnlockFirst = "请先解锁装备{0}";

// The fragments that the next level costs, from a list that is not empty. A list that does not give both the
// item and the count prices nothing, and the piece cannot be upgraded.
std::optional<ItemData> FragmentPrice(const cfg::weapon::Weapon& row) {
  if (row.NeedWeapon.size() >= 2) return ItemData{row.NeedWeapon[0], row.NeedWeapon[1]};
  Log::Error("weapon {0} has no fragment price", row.ID);
  return std::nullopt;
}

bool HasFragmentsFor(const cfg::weapon::Weapon& row) {
  const auto price = FragmentPrice(row);
  return price && UserHub::Ins().ItemIsEnough(price->Id, price->Num);
}

bool HasCoinsFor(const cfg::weapon::Weapon& row) { return UserHub::Ins().GetCoinNum() >= row.NeedGold; }

int SlotsAt(int level) {
  // At level 3, slots with NeedChapter 0, 1 or 2 are open and one with 3 is not: the chapter must
  // be passed, not just reached.
  const auto isOpen = [level](const auto& slot) { return slot.NeedChapter == 0 || slot.NeedChapter < level; };
  return static_cast<int>(std::ranges::count_if(AllTabs().TbUnlockPlace.DataList, isOpen));
}

void AnnounceChange() { EquipEventDefine::UpdateEquip::SendEventMessage(); }

}  // namespace

void EquipHub::OnInit() {
  InitEquipData(false);
  _eventGroup.Listen<LevelEventDefine::PassLevel>(this, &EquipHub::OnPassLevel);
}

EquipPackData& EquipHub::EquipPackData() {
  // InitEquipData calls back into this method, so LoadOrCreate must answer false once the record
  // is in place, or the two would call each other without end.
  if (LoadOrCreate(_equipPackData, DataNameDefine::EquipPackData)) InitEquipData(true);
  return *_equipPackData;
}

void EquipHub::InitEquipData(bool init) {
  const int level = LevelHub::Ins().GetCurrLevel();
  // Set before the loop, because Equiped refuses once the pack is full.
  EquipPackData().SetEquipPackCapacity(SlotsAt(level));
  for (const auto& row : AllTabs().TbWeapon.DataList) {
    // A family that has moved past its first level is skipped: with ids 11 and 12 in one family
    // and 12 in the pack, 12 > 11, and SetLock on 11 would bring the old piece back. A family
    // without a piece gives 0 and goes on.
    if (row.Level != 1 || row.Showbag == 0 || FirstOfFamily(row.WeaponId) > row.ID) continue;
    const bool isUnlocked = row.NeedUnlock < level;
    SetLock(row.ID, !isUnlocked);
    if (isUnlocked && init) Equiped(row.ID);
  }
  RemoveStalePieces();
}

// The family's piece that comes first in the pack: a family whose first piece has passed the first level
// has been upgraded. 0 when the player has no piece of the family.
int EquipHub::FirstOfFamily(int family) {
  for (const auto& [id, piece] : EquipPackData().AllEquipDic()) {
    const auto* row = GetEquipTb(id);
    if (row && row->WeaponId == family) return id;
  }
  return 0;
}

// Ids rise with the level. 0 when the player has no piece of the family.
int EquipHub::HighestOfFamily(int family) {
  int highest = 0;
  for (const auto& [id, piece] : EquipPackData().AllEquipDic()) {
    const auto* row = GetEquipTb(id);
    if (row && row->WeaponId == family) highest = std::max(highest, id);
  }
  return highest;
}

void EquipHub::RemoveStalePieces() {
  auto& pack = EquipPackData();
  // Walks a list of the keys and not the dictionary itself, since the body erases from it.
  for (const int id : pack.AllEquipDic().Keys()) {
    const auto* row = GetEquipTb(id);
    if (row && id == HighestOfFamily(row->WeaponId)) continue;
    for (EquipDic* pieces : {&pack.AllEquipDic(), &pack.EquipedDic(), &pack.LockDic()}) pieces->erase(id);
  }
  pack.OnChangeProperty();
}

std::shared_ptr<EquipData> EquipHub::GetEquipData(int equipID) {
  auto& pieces = EquipPackData().AllEquipDic();
  if (pieces.contains(equipID)) return pieces.at(equipID);

  std::shared_ptr<EquipData> piece;
  LoadOrCreate(piece, DataNameDefine::ChildKey(DataNameDefine::EquipData, equipID));
  // A piece that outlived its pack's record joins the new one as a piece that is not equipped.
  piece->SetEquipID(equipID);
  // The lock stays as it was loaded or made; only the equipped flag is forced.
  piece->SetLock(piece->Lock());
  piece->SetEquiped(false);
  DB_Extension::AddChange(pieces, equipID, piece, EquipPackData());
  return piece;
}

const cfg::weapon::Weapon* EquipHub::GetEquipTb(int equipID) const {
  return AllTabs().TbWeapon.GetOrDefault(equipID);
}

std::vector<int> EquipHub::GetCurrEquip() {
  std::vector<int> ids = GetCurrEquipDic().Keys();
  // Joins the returned copy and not the pack, so it takes up no slot.
  ids.push_back(cfg::EquipType::qiandan);
  return ids;
}

bool EquipHub::IsEquipFull() { return std::ssize(GetCurrEquipDic()) >= EquipPackData().EquipPackCapacity(); }

void EquipHub::AddEquipPackCapacity() {
  EquipPackData().SetEquipPackCapacity(SaturatingAdd(EquipPackData().EquipPackCapacity(), 1));
}

void EquipHub::SetLock(int equipID, bool isLocked) {
  GetEquipData(equipID)->SetLock(isLocked);
  AnnounceChange();
}

bool EquipHub::RefuseIfLocked(int equipID) {
  if (!GetEquipData(equipID)->Lock()) return false;
  Log::Info(kUnlockFirst, equipID);
  return true;
}

bool EquipHub::RefuseIfFull() {
  if (!IsEquipFull()) return false;
  Log::Info("背包已满无法装备");
  return true;
}

void EquipHub::Equiped(int equipID) {
  if (RefuseIfLocked(equipID)) return;
  if (GetCurrEquipDic().contains(equipID)) return Log::Info("已经装备{0}", equipID);
  if (RefuseIfFull()) return;
  GetEquipData(equipID)->SetEquiped(true);
  AnnounceChange();
}

void EquipHub::UnloadEquip(int equipID) {
  const auto piece = GetEquipData(equipID);
  if (piece->Lock()) return Log::Warning(kUnlockFirst, equipID);
  piece->SetEquiped(false);
  AnnounceChange();
}

void EquipHub::SwapEquip(int equipID_1, int equipID_2) {
  // Flips both flags with no look at locks or slots. The caller must pass exactly one equipped
  // piece; the number equipped then stays the same.
  for (const auto& piece : {GetEquipData(equipID_1), GetEquipData(equipID_2)})
    piece->SetEquiped(!piece->Equiped());
  AnnounceChange();
  EquipEventDefine::SwapEquipOver::SendEventMessage();
}

void EquipHub::AutoEquip() {
  if (RefuseIfFull()) return;
  for (const auto& piece : EquipPackData().AllEquipDic().Values()) {
    // Equiped tests the slots again for each piece: with two free and five candidates, the first
    // two go in and the other three are logged and refused.
    if (!piece->Lock() && !piece->Equiped()) Equiped(piece->EquipID());
  }
}

bool EquipHub::IsCanUpgrade(int equipID) {
  if (RefuseIfLocked(equipID)) return false;
  const auto* row = GetEquipTb(equipID);
  // An empty list marks the top level and must be tested first, or FragmentPrice would log it as
  // an error.
  return row && !row->NeedWeapon.empty() && HasFragmentsFor(*row) && HasCoinsFor(*row);
}

// True means no upgrade. Reports the first obstacle in the order lock, row, top level, coins,
// fragments; a lack of coins or fragments also opens the window that shows their source.
bool EquipHub::RefuseUpgrade(int equipID) {
  if (RefuseIfLocked(equipID)) return true;
  const auto* found = FindRow(AllTabs().TbWeapon, equipID);
  if (!found) return true;
  const auto& row = *found;
  if (row.NeedWeapon.empty()) {
    Log::Info("装备{0}已满级，无需升级", equipID);
  } else if (!HasCoinsFor(row)) {
    Log::Info("金币不够，无法升级");
    HubPresenter::Ins().ShowItemSources(ItemID::Coin, false);
  } else if (const auto price = FragmentPrice(row); !price) {
    return true;
  } else if (!UserHub::Ins().ItemIsEnough(price->Id, price->Num)) {
    HubPresenter::Ins().ShowItemSources(price->Id, false);
    Log::Info("装备碎片不够，无法升级");
  } else {
    return false;
  }
  return true;
}

void EquipHub::UpgradeEquip(int equipID) {
  if (RefuseUpgrade(equipID)) return;
  const auto& row = AllTabs().TbWeapon.Get(equipID);
  const auto price = FragmentPrice(row);  // found by the refusals above
  if (!price) return;
  // Read before the erasures: afterwards GetEquipData would put the old piece back, unequipped.
  const bool wasEquipped = GetEquipData(equipID)->Equiped();

  // The old piece leaves first, so that the new one takes its place in the order of both dictionaries.
  GetCurrEquipDic().erase(equipID);
  EquipPackData().AllEquipDic().erase(equipID);
  const auto next = GetEquipData(row.NextLevel);
  // GetEquipData hands over a piece that it has just added as unequipped, and a newly made one as
  // locked. SetEquiped is called directly because Equiped would refuse a locked piece.
  if (wasEquipped) next->SetEquiped(true);
  next->SetLock(false);

  UserHub::Ins().SubItemNum(price->Id, price->Num);
  UserHub::Ins().SubCoinNum(row.NeedGold);
  // Sent after the swap and the payment, so that listeners find the new piece and the reduced
  // balance.
  AnnounceChange();
  EquipEventDefine::EquipLevelUp::SendEventMessage(next);
  RedPointEventDefine::RefreshEquipRedPoint::SendEventMessage();
  GameGuideEventDefine::OnLoad::SendEventMessage(kUpgradeGuide, kUpgradedStep);
  Log::Info("装备{0}升级为装备{1}", equipID, row.NextLevel);
}

// Rebuilds the given dictionary in place and returns the same one. The sorted list shares
// ownership of the pieces, which keeps them alive through the clear. A piece without a row counts
// as quality 0.
EquipDic& EquipHub::SortByQuality(EquipDic& pieces) const {
  auto sorted = pieces.Values();
  std::ranges::stable_sort(sorted, {}, [](const auto& piece) {
    const auto* row = FindRow(AllTabs().TbWeapon, piece->EquipID());
    return row ? row->Quality : 0;
  });
  pieces.clear();
  for (const auto& piece : sorted) pieces.emplace(piece->EquipID(), piece);
  return pieces;
}

}  // namespace tarnwick
