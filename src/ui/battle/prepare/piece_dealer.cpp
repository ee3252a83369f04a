/*
 * Rows of the bag pool become pieces here, either newly drawn or rebuilt from saved entries, and
 * are handed to the arrangement's lists. Each kind of piece has one creation path that loads the
 * template, attaches the component and binds the callbacks, and it yields null when something is
 * missing, so callers skip that piece and go on. Dealing saves once at the end; the recovery
 * methods do not save. Placed pieces must be recovered one after another, since each is checked
 * against those already listed.
 */
#include "ui/battle/prepare/piece_dealer.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/scene/template.h"
#include "shell/res_define.h"
#include "shell/table_manager.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/framework/base_view.h"

namespace tarnwick {
namespace {

using cfg::bagpool::BagPool;

constexpr float kDealtScale = 0.4f;

bool IsGridPiece(const BagPool& row) { return row.Rewardtype == BagPoolHub::kGridReward; }

}  // namespace

PieceDealer::PieceDealer(BaseView& view, PieceArrangement& arrangement)
    : _view(view), _arrangement(arrangement), _stage(arrangement.Stage()) {}

// Drawing neither creates nor lists a piece; the rows take effect once they are passed to
// InitSelectAreaEquipList or RefreshSelectAreaEquipList.
PieceDealer::Offers PieceDealer::DrawNormal() const {
  return BagPoolHub::Ins().GetRandomNormalEquip(CurrentBattle().InitEquipCount,
                                                _stage.grid->gridBgArray.Mask());
}

PieceDealer::Offers PieceDealer::DrawSenior() const {
  return BagPoolHub::Ins().GetRandomSeniorEquip(CurrentBattle().ADRefreshEquipCount,
                                                _stage.grid->gridBgArray.Mask());
}

template <class Piece>
Handle<Piece> PieceDealer::Instantiate(const std::string& name, const BagPool& bagPool) {
  const TemplatePtr pattern = _view->LoadAsset<Template>(ResPathDefine::EQUIP_PREFIX + name);
  if (!pattern) return nullptr;
  const Handle<Piece> piece = pattern->Instantiate(_stage.bottomTran)->Add<Piece>();
  // The piece keeps a pointer to the row, so the row must outlive it. It is set before Init so
  // that Init can already use it.
  piece->BagPool = &bagPool;
  piece->Init(_stage);
  return piece;
}

Handle<GridItem> PieceDealer::CreateGridSelectionItem(const BagPool& bagPool) {
  // Template names count from 0 and values from 1, so value 1 loads Grid-0.
  const auto piece = Instantiate<GridItem>(Format("UIGrid/Grid-{0}", bagPool.Value - 1), bagPool);
  if (piece) _arrangement->BindGridItemCallbacks(*piece);
  return piece;
}

// The piece's look comes from its row in the bag pool, and its merge level from the merge row.
Handle<EquipItem> PieceDealer::CreateEquipSelectionItem(const BagPool& bagPool, int mergeWeaponId) {
  // The merge row is looked up before anything is instantiated, so an unknown ID leaves no
  // half-built piece in the scene.
  const auto* weaponMerge = BagPoolHub::GetWeaponMerge(mergeWeaponId);
  if (!weaponMerge) return nullptr;
  const auto piece =
      Instantiate<EquipItem>(Format("UIWeapon/{0}", BagPoolHub::GetEquipResName(bagPool.Value)), bagPool);
  if (!piece) return nullptr;
  _arrangement->BindEquipItemCallbacks(*piece);
  piece->SetWeaponMerge(*weaponMerge);
  return piece;
}

// Lists the piece without saving, so that a batch needs one save. For a grid piece the merge ID is
// ignored.
void PieceDealer::Offer(const BagPool& bagPool, int mergeWeaponId) {
  Handle<DraggablePiece> piece;
  if (IsGridPiece(bagPool)) {
    piece = CreateGridSelectionItem(bagPool);
  } else {
    piece = CreateEquipSelectionItem(bagPool, mergeWeaponId);
  }
  if (!piece) return;
  piece->Glide().Pop(kDealtScale);
  _arrangement->ListAsOffer(*piece);
}

void PieceDealer::InitSelectAreaEquipList(const Offers& currSelectBgPool) {
  for (const BagPool* row : currSelectBgPool) {
    // A newly dealt piece takes its merge ID from the row's own value, while a recovered one
    // brings the ID that was saved.
    if (row) Offer(*row, row->Value);
  }
  _arrangement->SaveEquipData();
}

void PieceDealer::RefreshSelectAreaEquipList(const Offers& list) {
  // The old offers must go first, because dealing adds to the list and does not replace it. An
  // empty list thus clears the offers and saves them as empty.
  _arrangement->DestroyGridRectRoots();
  InitSelectAreaEquipList(list);
}

void PieceDealer::RecoverySelectEquipData(std::span<const UseEquipData> saved) {
  for (const UseEquipData& entry : saved) {
    if (const BagPool* row = AllTabs().TbBagPool.GetOrDefault(entry.BagPoolID))
      Offer(*row, entry.MergeWeaponID);
  }
}

// A piece that was placed or stored has had its video, if it needed one.
Handle<EquipItem> PieceDealer::CreateOwned(const UseEquipData& saved) {
  const BagPool* row = AllTabs().TbBagPool.GetOrDefault(saved.BagPoolID);
  if (!row || IsGridPiece(*row)) return nullptr;
  const auto piece = CreateEquipSelectionItem(*row, saved.MergeWeaponID);
  if (piece) piece->HideAdBubble();
  return piece;
}

// Fails if a square has no saved cell, or if its cell is not set in the grid or is already taken.
// Earlier squares have been overwritten by then, so the caller must discard the piece.
bool PieceDealer::RestoreCells(EquipItem& piece, const UseEquipData& saved) const {
  const auto& cells = saved.EquipChildItemDatas;
  for (EquipGridItem& square : piece.Squares()) {
    if (!cells || !cells->contains(square.Root->name)) return false;
    const EquipChildItemData cell = cells->GetOr(square.Root->name);
    square.RowIndex = cell.rowIndex;
    square.CellIndex = cell.cellIndex;
    const GridCoordinate at = square.Coordinate();
    if (!_stage.grid->gridBgArray.At(at) || _arrangement->IsGridHasEquip(at)) return false;
  }
  return true;
}

void PieceDealer::RecoryUseEquipData(std::span<const UseEquipData> saved) {
  for (const UseEquipData& entry : saved) {
    const Handle<EquipItem> piece = CreateOwned(entry);
    if (!piece) continue;
    if (!RestoreCells(*piece, entry)) {
      piece->Host().Destroy();
      continue;
    }
    // The saved position is applied relative to the grid's root, so the parent is set before it.
    piece->Host().SetParent(_stage.grid->Root(), Keep::LocalPose);
    piece->Host().SetLocalPosition({entry.LocalPosX, entry.LocalPosY});
    // Listing the piece now lets the next entry's check see its cells: if two entries claim the
    // same cell, the first keeps it and the second is destroyed.
    _arrangement->ListAsPlaced(*piece);
  }
}

void PieceDealer::RecoveryTemporaryStorage(std::span<const UseEquipData> saved) {
  for (const UseEquipData& entry : saved) {
    const Handle<EquipItem> piece = CreateOwned(entry);
    if (!piece) continue;
    piece->SetTemporaryStoragePosition();
    // Storage holds one piece, so with several entries the last stays stored and each earlier one
    // is pushed into the offers.
    _arrangement->ListAsStored(*piece);
  }
}

}  // namespace tarnwick
