/*
 * Callbacks from the pieces arrive here and move a piece between three lists: offers, placed and
 * stored. The ListAs methods strike it from the other lists through Unlist, which is how it stays
 * in no more than one. Handlers change the lists first and save afterwards, because the saved
 * record is built from the lists as they stand. Car health is worked out from the placed list
 * alone, so handlers that can change that list refresh it too. Binding a piece does not list it;
 * that is a separate step.
 */
#include "ui/battle/prepare/piece_arrangement.h"

#include "battle/grid/bag_pool_hub.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "engine/core/log.h"
#include "framework/game_util.h"
#include "framework/messages/event_name_define.h"
#include "shell/audio_manager.h"
#include "shell/res_define.h"
#include "shell/table_manager.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/car_health.h"
#include "ui/battle/prepare/effect_manager.h"
#include "ui/battle/prepare/preparation_sounds.h"

namespace tarnwick {
namespace {

constexpr float kMergeCover = 0.5f;  // of the piece that is dropped on
constexpr float kMergedScale = 1.45f;

void Celebrate(const char* effect, std::string_view animation, const SceneObject& piece) {
  constexpr float kSeconds = 1;
  constexpr int kOrder = 5;
  EffectManager::Ins().ShowUISkeletonEffect(std::string(ResPathDefine::EFFECT_PREFIX) + effect, kSeconds,
                                            animation, piece.LocalPosition(), SortLayerDefine::WINDOW, kOrder,
                                            piece.Parent());
  AudioManager::Ins().PlayEffect(PreparationSound::kMerge);
}

// A piece that is no EquipItem has no merge row and is saved with merge ID 0.
UseEquipData Saved(Handle<DraggablePiece> piece) {
  const Handle<EquipItem> equip = piece.As<EquipItem>();
  return {.BagPoolID = piece->BagPool->ID, .MergeWeaponID = equip ? equip->WeaponMerge().ID : 0};
}

// Squares are keyed by the name of their root object, so the names within one piece must differ,
// and restoring must look them up by the same names.
UseEquipData SavedWithCells(Handle<DraggablePiece> piece) {
  UseEquipData saved = Saved(piece);
  saved.LocalPosX = piece->Host().LocalPosition().x;
  saved.LocalPosY = piece->Host().LocalPosition().y;
  auto& cells = saved.EquipChildItemDatas.emplace();
  for (const EquipGridItem& square : piece->Squares())
    cells[square.Root->name] = {square.RowIndex, square.CellIndex};
  return saved;
}

std::vector<UseEquipData> SavedList(const auto& pieces, UseEquipData (*save)(Handle<DraggablePiece>)) {
  std::vector<UseEquipData> list;
  list.reserve(pieces.size());
  for (const auto piece : pieces) list.push_back(save(piece));
  return list;
}

}  // namespace

void PieceArrangement::BindEquipItemCallbacks(EquipItem& piece) {
  piece.onStartDrag = {this, &PieceArrangement::EquipGrid_OnDragStart};
  piece.onEndDrag = {this, &PieceArrangement::EquipGrid_OnDragEnd};
  piece.onUpdateTemporaryStorage = {this, &PieceArrangement::UpdateTemporaryStorage};
  piece.onCheckEquipMerge = {this, &PieceArrangement::CheckEquipMerge};
  piece.onEquipMerge = {this, &PieceArrangement::MergeEquip};
  piece.onBackToBottom = {this, &PieceArrangement::BackpackageToBottomArea};
  piece.onUseEquip = {this, &PieceArrangement::OnUseEquip};
  piece.onCheckInsertPos = {this, &PieceArrangement::CheckInsertPos};
  piece.onSelfBackToBottom = {this, &PieceArrangement::SelfBackpackageToBottomArea};
}

void PieceArrangement::BindGridItemCallbacks(GridItem& piece) {
  piece.onDragStart = {this, &PieceArrangement::OnGridDragStart};
  piece.onDragEnd = {this, &PieceArrangement::OnGridDragEnd};
  piece.onCheckInsertPos = {this, &PieceArrangement::CheckInsertPos};
  piece.onUpdateBackpackage = {this, &PieceArrangement::UpdateUseBackpackage};
}

// The values point at the pieces' merge rows and do not copy them.
std::vector<PlacedEquip> PieceArrangement::PlacedValues() const {
  std::vector<PlacedEquip> values;
  for (const auto piece : _carUseGridRects)
    values.push_back({&piece->WeaponMerge(), piece->EquipGridCoordinates()});
  return values;
}

Handle<EquipItem> PieceArrangement::PieceAt(GridCoordinate cell) const {
  const auto found =
      std::ranges::find_if(_carUseGridRects, [cell](auto piece) { return piece->Covers(cell); });
  return found != _carUseGridRects.end() ? *found : nullptr;
}

// The order matters to CheckEquipMerge, which takes the first match, so an offer goes before a
// placed piece. Offers that are not equipment are left out, and so is the stored piece, which
// therefore never becomes a merge target.
PieceArrangement::Equips PieceArrangement::OfferedThenPlaced() const {
  Equips equips;
  for (const auto offer : _gridRects) {
    if (const auto equip = offer.As<EquipItem>()) equips.push_back(equip);
  }
  equips.insert(equips.end(), _carUseGridRects.begin(), _carUseGridRects.end());
  return equips;
}

void PieceArrangement::Unlist(const DraggablePiece& piece) {
  const auto isIt = [&piece](auto listed) { return listed.Id() == piece.Id(); };
  std::erase_if(_gridRects, isIt);
  std::erase_if(_carUseGridRects, isIt);
  std::erase_if(_temporaryStorageGridRects, isIt);
}

void PieceArrangement::ListAsOffer(DraggablePiece& piece) {
  // A piece already on offer keeps its place in the list; unlisting and adding it again would move
  // it to the end and change the saved order.
  if (std::ranges::count(_gridRects, Handle(piece)) > 0) return;
  Unlist(piece);
  _gridRects.push_back(piece);
}

void PieceArrangement::ListAsPlaced(EquipItem& piece) {
  if (std::ranges::count(_carUseGridRects, Handle(piece)) > 0) return;
  Unlist(piece);
  _carUseGridRects.push_back(piece);
}

void PieceArrangement::ListAsStored(EquipItem& piece) {
  // Unlisting comes first so that storing the piece that is already stored finds the list empty
  // and does not evict the piece itself. Another piece found there goes back to the offers.
  Unlist(piece);
  for (const auto evicted : std::exchange(_temporaryStorageGridRects, {piece})) {
    evicted->SetInitPosition();
    ListAsOffer(*evicted);
  }
}

void PieceArrangement::DestroyGridRectRoots() {
  // The list is already empty when the first root is destroyed, so it never holds a destroyed
  // offer.
  for (const auto offer : std::exchange(_gridRects, {})) offer->GetRoot()->Destroy();
}

void PieceArrangement::ClearTemporaryStorage() {
  for (const auto piece : std::exchange(_temporaryStorageGridRects, {})) piece->GetRoot()->Destroy();
}

// Only placed pieces are saved with position and cells; for offers the IDs are enough. The stored
// piece is not written here, so UpdateTemporaryStorage makes both saves.
void PieceArrangement::SaveEquipData() const {
  LevelProgressHub::Ins().SaveUseEquipData(SavedList(_carUseGridRects, SavedWithCells));
  LevelProgressHub::Ins().SaveSelectEquipData(SavedList(_gridRects, Saved));
}

void PieceArrangement::SaveTemporaryStorage() const {
  LevelProgressHub::Ins().SaveTemporaryStorageEquipData(SavedList(_temporaryStorageGridRects, Saved));
}

void PieceArrangement::RefreshPlayerHealth() const {
  const float health = CarHealthWith(PlacedValues());
  // The new health is set in the world before the event goes out, so a listener that reads it
  // there finds the new value.
  GameWorldManager::Ins().SetCarInitHP(health);
  EventManager::Ins().SendEvent(EventNameDefine::REFRESHPLAYERHP, RefreshPlayerHpEventMessage(health));
}

void PieceArrangement::SaveEquipDataAndRefreshPlayerHealth() const {
  SaveEquipData();
  RefreshPlayerHealth();
}

void PieceArrangement::EquipGrid_OnDragStart(EquipItem& piece) {
  for (const auto other : OfferedThenPlaced()) {
    if (!piece.CanMergeWith(*other)) continue;
    piece.SetArrowActive(true);
    other->SetArrowActive(true);
  }
}

void PieceArrangement::EquipGrid_OnDragEnd() {
  for (const auto piece : OfferedThenPlaced()) piece->SetArrowActive(false);
  // The dragged piece may itself be the stored one, which the loop above does not reach, and its
  // arrow must go off too.
  for (const auto piece : _temporaryStorageGridRects) piece->SetArrowActive(false);
}

Handle<EquipItem> PieceArrangement::CheckEquipMerge(EquipItem& piece) const {
  for (const auto other : OfferedThenPlaced()) {
    if (!piece.CanMergeWith(*other)) continue;
    const float cover =
        GameUtil::GetIntersectionPercentage(other->GetItemWorldRect(), piece.GetItemWorldRect());
    // The first equal piece that is covered enough ends the search, even when its ad rules the
    // merge out; later candidates are not tried. A target 100 by 200 overlapped on 100 by 100 is
    // covered by 0.5, which is just enough.
    if (cover >= kMergeCover) return other->IsHasAd() ? nullptr : other;
  }
  return nullptr;
}

// The target survives and goes up a level, while the dragged piece disappears. Without a next row
// nothing changes and both pieces stay.
void PieceArrangement::MergeEquip(EquipItem& curr, EquipItem& target) {
  // The merge is offered only with the next level's row at hand.
  const auto* next = FindRow(AllTabs().TbWeaponMerge, target.WeaponMerge().NextLevel);
  if (!next) return;
  target.SetWeaponMerge(*next);
  // The piece leaves its list before it is destroyed, so neither the lists nor the save at the end
  // includes it.
  Unlist(curr);
  curr.Host().Destroy();
  RebuildLayout(*_stage.bottomTran);  // the flash belongs where the target ends up
  target.Glide().Pop(kMergedScale);
  Celebrate("Synthesis", "hecheng", target.Host());
  onMerged(curr, target);
  SaveEquipDataAndRefreshPlayerHealth();
}

// A piece moved from one place on the car to another is already listed, so the list stays as it
// is, but its new cells still need the save.
void PieceArrangement::OnUseEquip(EquipItem& piece) {
  ListAsPlaced(piece);
  SaveEquipDataAndRefreshPlayerHealth();
}

void PieceArrangement::BackpackageToBottomArea(EquipItem& piece, GridCoordinate cell) {
  // The loop runs over a copy, because sending a piece back erases it from the placed list and
  // would invalidate the iteration.
  for (const auto other : Equips(_carUseGridRects)) {
    if (other.Get() == &piece || !other->Covers(cell)) continue;
    other->SetInitPosition();
    SelfBackpackageToBottomArea(*other);
  }
}

// This changes the list and saves but does not move the piece; BackpackageToBottomArea calls
// SetInitPosition itself beforehand.
void PieceArrangement::SelfBackpackageToBottomArea(EquipItem& piece) {
  ListAsOffer(piece);
  SaveEquipDataAndRefreshPlayerHealth();
}

void PieceArrangement::UpdateTemporaryStorage(EquipItem& piece, bool isEnter) {
  if (isEnter) {
    // Storing can take a piece off the car and push the former stored one into the offers, which
    // is why the full save and the health refresh follow as well.
    ListAsStored(piece);
  } else if (std::ranges::count(_temporaryStorageGridRects, Handle(piece)) > 0) {
    ListAsOffer(piece);
  }
  SaveTemporaryStorage();
  SaveEquipDataAndRefreshPlayerHealth();
}

void PieceArrangement::OnGridDragStart() { _stage.grid->ShowBoard(true); }
void PieceArrangement::OnGridDragEnd() { _stage.grid->ShowBoard(false); }

void PieceArrangement::UpdateUseBackpackage(GridItem& piece) {
  // The unlock needs the squares and the effect needs the piece's position and parent, so both run
  // before the destroy. Health is not refreshed, as no placed piece has changed.
  _stage.grid->Unlock(piece.Squares());
  Celebrate("Grid", "gezi", piece.Host());
  Unlist(piece);
  piece.Host().Destroy();
  SaveEquipData();
}

// Gives the sibling index at which the dropped piece goes in among the offers, or -1 when it is
// outside the area or overlaps no offer there. The first overlapping offer in list order decides,
// not the nearest.
int PieceArrangement::CheckInsertPos(DraggablePiece& piece) const {
  constexpr int kFormerPlace = -1;
  const Vec2 position = piece.Host().Position();
  if (!IsInBottomSelectArea(position)) return kFormerPlace;
  for (const auto offer : _gridRects) {
    const SceneObject& root = offer->Host();
    if (offer.Get() == &piece || !IsInBottomSelectArea(root.Position())) continue;
    if (!offer->GetItemWorldRect().Overlaps(piece.GetItemWorldRect())) continue;
    // Over an offer at index 2, a drop left of that offer's root gives 2, before it; a drop level
    // with it or to the right gives 3, after it.
    return root.SiblingIndex() + (root.Position().x > position.x ? 0 : 1);
  }
  return kFormerPlace;
}

// Three markers describe the area, which must therefore be an upright rectangle. A position
// exactly on an edge counts as outside.
bool PieceArrangement::IsInBottomSelectArea(Vec2 position) const {
  const auto corner = [this](const char* name) { return _selectWeaponArea->Require(name)->Position(); };
  const Vec2 leftTop = corner("lefttop");
  const bool isInside = position.x > leftTop.x && position.x < corner("righttop").x &&
                        position.y > corner("leftbottom").y && position.y < leftTop.y;
  if (isInside) LogInfo("进入底部区域了");
  return isInside;
}

}  // namespace tarnwick
