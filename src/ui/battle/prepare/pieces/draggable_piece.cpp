/*
 * Carries a piece through a drag, from lifting it to landing or going back. InitPiece comes first:
 * it collects the squares and wires DragDropItem to the three drag handlers. During the drag each
 * square snaps to a position, and the colour under it shows the verdict of CheckIsAllEnter. The
 * derived class settles the drop in OnEndDrag, with LandOnGrid and ReturnToOffers at hand. Both go
 * through MoveUnder, so PieceGlide smooths the change of parent.
 */
#include "ui/battle/prepare/pieces/draggable_piece.h"

#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "framework/messages/event_name_define.h"
#include "shell/audio_manager.h"
#include "shell/video/advertisement.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/pieces/drag_drop_item.h"
#include "ui/battle/prepare/preparation_sounds.h"

namespace tarnwick {
namespace {

// Each square has a mark that lights the position under it, over whatever lies there.
Handle<Image> MarkOf(const EquipGridItem& square) { return square.Root->Require<Image>("Mark"); }

}  // namespace

void DraggablePiece::InitPiece(const PieceStage& stage, const EquipGridItem::Positions& positions) {
  _stage = stage;
  nowParent = Host().Parent();
  _glide = Host().Require<PieceGlide>(".");
  _adBubble = Host().Require("Bubble");
  _adBubbleImg = _adBubble->Require<Image>("Ad");
  RefreshAdIcon();

  _dragDrop = Host().GetOrAdd<DragDropItem>();
  _dragDrop->onBeginDrag = {this, &DraggablePiece::OnBeginDrag};
  _dragDrop->onDrag = {this, &DraggablePiece::OnDrag};
  _dragDrop->onEndDrag = {this, &DraggablePiece::OnEndDrag};

  for (const ObjectHandle child : Host().Children()) {
    if (child->IsActive() && ParseGridItemName(child->name)) {
      _squares.emplace_back().Init(child, child->Require("bg"), positions);
    }
  }
  // The bounds and the centre start from _squares.front(), which needs at least one square.
  if (_squares.empty()) throw ContentError(Host().name + " has no squares");
  SetAdLock(BagPool->IfAds == 1);
}

void DraggablePiece::OnEnable() {
  EventManager::Ins().AddEvent(EventNameDefine::CHANGEADIMG, {this, &DraggablePiece::RefreshAdIcon});
  RefreshAdIcon();
}

void DraggablePiece::OnDisable() {
  EventManager::Ins().RemoveEvent(EventNameDefine::CHANGEADIMG, {this, &DraggablePiece::RefreshAdIcon});
}

Rect DraggablePiece::GetItemLocalRect() const {
  Rect bounds = _squares.front().LocalRect;
  for (const EquipGridItem& square : _squares) bounds = bounds.Union(square.LocalRect);
  return bounds;
}

Rect DraggablePiece::GetItemWorldRect() {
  Rect bounds = _squares.front().getNewestRect();
  for (EquipGridItem& square : _squares) bounds = bounds.Union(square.getNewestRect());
  return bounds;
}

std::vector<GridCoordinate> DraggablePiece::EquipGridCoordinates() const {
  std::vector<GridCoordinate> cells;
  cells.reserve(_squares.size());
  for (const EquipGridItem& square : _squares) cells.push_back(square.Coordinate());
  return cells;
}

// A square over nothing keeps its old coordinate, so IsEnter is tested first. Two squares snapped
// to the same position each count 2, and the piece does not fit.
bool DraggablePiece::IsOnDistinctPositions() const {
  return std::ranges::all_of(_squares, [this](const EquipGridItem& square) {
    return square.IsEnter &&
           std::ranges::count(_squares, square.Coordinate(), &EquipGridItem::Coordinate) == 1;
  });
}

// Takes the middle of the bounding box, not the mean: positions at (0, 0), (0, 100) and (100, 0)
// give (50, 50). Each square must have a position under it when this is called.
Vec2 DraggablePiece::CalculateCenterPos() const {
  const Vec2 first = _squares.front().Under()->Root->LocalPosition();
  Rect span{first, first};
  for (const EquipGridItem& square : _squares) {
    const Vec2 position = square.Under()->Root->LocalPosition();
    span = span.Union({position, position});
  }
  return span.Center();
}

void DraggablePiece::OnBeginDrag() {
  // Read before MoveUnder changes the parent. A piece lifted from elsewhere, such as the grid, has
  // no index among the offers to go back to.
  _offerIndex = Host().Parent() == nowParent ? std::optional(Host().SiblingIndex()) : std::nullopt;
  MoveUnder(_stage.dragParent);
  AudioManager::Ins().PlayEffect(PreparationSound::kLift);
}

void DraggablePiece::OnDrag() {
  for (EquipGridItem& square : _squares) square.CheckState();
  // The old tint has to go first, while _tinted still lists exactly what was coloured last time.
  CancleSelectedAll();
  TintPositions(CheckIsAllEnter() ? TrueColor : enterColor);
}

void DraggablePiece::TintPositions(Color color) {
  for (const EquipGridItem& square : _squares) {
    const GridItemBase* position = square.Under();
    if (!position) continue;
    position->Image->color = color;
    _tinted.push_back(position->Image);

    const Handle<Image> mark = MarkOf(square);
    mark->color = color;
    mark->Host().SetPosition(position->Rect.Center());
    mark->Host().SetActive(true);
  }
}

void DraggablePiece::CancleSelectedAll() {
  for (const Handle<Image> image : _tinted) image->color = normalColor;
  _tinted.clear();
  for (const EquipGridItem& square : _squares) MarkOf(square)->Host().SetActive(false);
}

void DraggablePiece::MoveUnder(ObjectHandle parent, float scale) {
  Host().SetParent(parent);
  Host().SetLocalRotation(0);
  Host().SetLocalScale(scale);
  _glide->Begin();
}

void DraggablePiece::LandOnGrid() {
  MoveUnder(_stage.grid->Root());
  Host().SetLocalPosition(CalculateCenterPos());
}

// An answer of 2 makes the piece child 2. With -1 it takes the index it was lifted from, and if
// there is none it stays where SetParent put it.
void DraggablePiece::ReturnToOffers() {
  const int asked = onCheckInsertPos(*this);
  MoveUnder(nowParent);
  if (const auto index = asked >= 0 ? asked : _offerIndex) Host().SetSiblingIndex(*index);
}

void DraggablePiece::UnlockByVideo() {
  Advertisement::Instance().ShowRewardAd({this, [this](bool watched) {
                                            if (watched) HideAdBubble();
                                          }});
}

void DraggablePiece::SetAdLock(bool locked) {
  // IsHasAd reads the lock back from the bubble's active state, so the bubble and the drag
  // component must change together.
  _adBubble->SetActive(locked);
  _dragDrop->SetEnabled(!locked);
}

void DraggablePiece::RefreshAdIcon(const IEventMessage*) {
  // OnEnable may run before InitPiece has found the image; InitPiece then refreshes it itself.
  if (!_adBubbleImg) return;
  _adBubbleImg->SetSprite(UserHub::Ins().GetCouponSpite(GetGridItemType() == GridItemType::Equip));
}

}  // namespace tarnwick
