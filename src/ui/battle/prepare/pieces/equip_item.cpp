/*
 * Decides what becomes of a dropped piece of equipment. Init must come first, then SetWeaponMerge,
 * since merging and clicking read the merge row. A drop is tried in a fixed order: storage, merge,
 * placing, and last the way back to the offers. The piece moves itself, while its callbacks report
 * what happened or, in the case of onCheckEquipMerge, ask for a target.
 */
#include "ui/battle/prepare/pieces/equip_item.h"

#include "battle/world/game_world_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messages/game_guide_event_define.h"
#include "shell/audio_manager.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/battle/prepare/pieces/merge_row.h"
#include "ui/battle/prepare/preparation_sounds.h"
#include "ui/battle/prepare/temporary_storage.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

constexpr float kStoredScale = 0.7f;

}  // namespace

void EquipItem::Init(const PieceStage& stage) {
  InitPiece(stage, [grid = stage.grid](GridCoordinate at) { return grid->gridBgArray.At(at); });
  for (const EquipGridItem& square : Squares()) {
    // InitPiece has to fill the squares before this loop; at() throws for an offset outside 3 by
    // 3.
    const GridCoordinate at = square.Offset();
    gridShape.at(at.rowIndex).at(at.cellIndex) = true;
  }
  _image = Host().Require<Image>("Image");
  _image->Host().GetOrAdd<QbButton>()->AddListener({this, &EquipItem::OnClick});
  _level = Host().Require("Level");
  _levelText = _level->Require<Text>("Text");
  _arrow = Host().Require("Arrow");
  SetArrowActive(false);
}

void EquipItem::SetWeaponMerge(const cfg::weaponmerge::WeaponMerge& row) {
  weaponMerge = &row;
  // The level is the last digit of the ID: 1013 would be level 3, which lights mark 3 and hides 1,
  // 2 and 4.
  SetLevel(MergeLevelOf(row));
  SetIcon();
}

void EquipItem::SetLevel(int level) {
  for (int mark = 1; mark <= kTopLevel; ++mark) _level->Require(ToString(mark))->SetActive(mark == level);
  _levelText->SetText(level);
}

void EquipItem::SetIcon() { _image->SetSprite(LoadPieceSprite(*weaponMerge)); }

// Equal IDs mean the same merge row. A NextLevel of 0 ends the chain, and so does one that has no
// row in the table.
bool EquipItem::CanMergeWith(const EquipItem& other) const {
  return &other != this && weaponMerge->NextLevel != 0 && weaponMerge->ID == other.weaponMerge->ID &&
         FindRow(AllTabs().TbWeaponMerge, weaponMerge->NextLevel);
}

bool EquipItem::Covers(GridCoordinate cell) const {
  return std::ranges::count(EquipGridCoordinates(), cell) > 0;
}

void EquipItem::SetTemporaryStoragePosition() {
  MoveUnder(_stage.storage->GetTran(), kStoredScale);
  Host().SetPosition(_stage.storage->GetPos());
}

// Shifts the covered cells so that the lowest row and column become 0, then compares: (3, 4), (4,
// 4) and (4, 5) turn into (0, 0), (1, 0) and (1, 1). This catches squares that snapped to distinct
// cells but not in the piece's own arrangement.
bool EquipItem::CheckShape() const {
  const std::vector<GridCoordinate> cells = EquipGridCoordinates();
  const int minRow = std::ranges::min(cells, {}, &GridCoordinate::rowIndex).rowIndex;
  const int minCell = std::ranges::min(cells, {}, &GridCoordinate::cellIndex).cellIndex;
  Shape pattern{};
  for (const GridCoordinate at : cells) {
    const int row = at.rowIndex - minRow;
    const int cell = at.cellIndex - minCell;
    if (row < kShapeSize && cell < kShapeSize) pattern[row][cell] = true;
  }
  return pattern == gridShape;
}

void EquipItem::OnBeginDrag() {
  DraggablePiece::OnBeginDrag();
  onStartDrag(*this);
}

void EquipItem::OnEndDrag() {
  onEndDrag();
  CancleSelectedAll();
  if (TryToStore()) return;

  if (const Handle<EquipItem> target = onCheckEquipMerge(*this)) {
    // The piece may be destroyed in this call, so nothing after it touches a member.
    onEquipMerge(*this, *target);
  } else if (CheckIsAllEnter()) {
    Place();
  } else {
    ReturnToOffers();
    onSelfBackToBottom(*this);
  }
  GameGuideEventDefine::OnEndDragEquip::SendEventMessage();
}

bool EquipItem::TryToStore() {
  if (!_stage.storage->TakesDrops()) return false;
  const bool isInside = _stage.storage->Rect().Contains(Host().Position());
  // Also called for a drop outside, so that a listener can learn that the piece is not in the
  // storage.
  onUpdateTemporaryStorage(*this, isInside);
  if (!isInside) return false;
  SetTemporaryStoragePosition();
  AudioManager::Ins().PlayEffect(PreparationSound::kSnap);
  return true;
}

void EquipItem::Place() {
  for (const GridCoordinate cell : EquipGridCoordinates()) onBackToBottom(*this, cell);
  LandOnGrid();
  constexpr float kLandingScale = 1.15f;
  // Overrides the start scale of the glide that LandOnGrid began, so the look settles from 1.15 to
  // 1.
  Glide().Pop(kLandingScale);
  AudioManager::Ins().PlayEffect(PreparationSound::kSnap);
  onUseEquip(*this);
}

void EquipItem::OnClick() {
  if (GameWorldManager::Ins().isCarAnim) return;
  if (IsHasAd()) return UnlockByVideo();
  if (!GameGuideHub::Ins().IsShowGuide()) GameEquipInfoView::OnStartView(*weaponMerge);
}

}  // namespace tarnwick
