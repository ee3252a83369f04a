#include "ui/battle/prepare/guide_drag_planner.h"

#include <algorithm>

#include "framework/log.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

using Cells = std::vector<GridCoordinate>;
using Mask = std::bitset<kGridRows * kGridCells>;

size_t IndexOf(GridCoordinate at) { return at.rowIndex * kGridCells + at.cellIndex; }

Mask MaskOf(const Cells& cells) {
  Mask mask;
  for (const GridCoordinate at : cells) mask.set(IndexOf(at));
  return mask;
}

bool IsWithin(const Cells& cells, const Mask& free) {
  return std::ranges::all_of(cells,
                             [&](GridCoordinate at) { return at.IsOnGrid() && free.test(IndexOf(at)); });
}

// A piece's squares, from the corner at the bottom left of its outline.
Cells ShapeOf(EquipItem& piece) {
  Cells squares;
  for (const EquipGridItem& square : piece.Squares()) squares.push_back(square.Offset());
  return squares;
}

// Of a row still to be offered; none, with a logged error, when its shape is unknown.
std::optional<Cells> ShapeOf(const cfg::weaponmerge::WeaponMerge& piece) {
  const auto& shapes = BagPoolHub::Ins().gridIdToCountDict;
  const auto shape = shapes.find(piece.Shape);
  if (shape == shapes.end()) {
    Log::Error("piece {0} has no shape {1}", piece.ID, piece.Shape);
    return std::nullopt;
  }
  Cells squares;
  for (int row = 0; row < std::ssize(shape->second); ++row) {
    for (int cell = 0; cell < std::ssize(shape->second[row]); ++cell) {
      if (shape->second[row][cell]) squares.push_back({row, cell});
    }
  }
  return squares;
}

Cells At(const Cells& shape, GridCoordinate place) {
  Cells cells;
  for (const GridCoordinate square : shape)
    cells.push_back({place.rowIndex + square.rowIndex, place.cellIndex + square.cellIndex});
  return cells;
}

// The places of the shape in the free cells, row by row from the bottom.
std::vector<Cells> PlacesOf(const Cells& shape, const Mask& free) {
  std::vector<Cells> places;
  for (const GridCoordinate place : kGridPositions) {
    if (Cells cells = At(shape, place); IsWithin(cells, free)) places.push_back(std::move(cells));
  }
  return places;
}

// Tries the largest shapes first, which is where a search of a small rack is decided.
bool HasRoom(const Mask& free, std::vector<Cells> shapes) {
  std::ranges::stable_sort(shapes, std::greater(), &Cells::size);
  const auto fits = [&](auto& self, const Mask& left, size_t next) -> bool {
    if (next == shapes.size()) return true;
    for (const Cells& place : PlacesOf(shapes[next], left)) {
      if (self(self, left & ~MaskOf(place), next + 1)) return true;
    }
    return false;
  };
  return fits(fits, free, 0);
}

// Each piece that can merge pairs off with the first unpaired equal that comes before it.
struct MergePartners {
  // Whether the piece merges into one before it; if not, it waits for a partner itself.
  bool Pairs(const cfg::weaponmerge::WeaponMerge& row) {
    if (row.NextLevel == 0) return false;
    if (const auto partner = std::ranges::find(waiting, row.ID); partner != waiting.end()) {
      waiting.erase(partner);
      return true;
    }
    waiting.push_back(row.ID);
    return false;
  }

  std::vector<int> waiting;
};

Vec2 ToCanvas(Vec2 world) { return UIManager::Ins().GetUIParent(WindowLayer::GUIDE)->ToLocal(world); }
Vec2 FromCanvas(Vec2 point) { return UIManager::Ins().GetUIParent(WindowLayer::GUIDE)->ToWorld(point); }

}  // namespace

GuideDragPlanner::Mask GuideDragPlanner::FreeCells(const EquipItem* leftOut) const {
  Mask free;
  for (const GridCoordinate at : kGridPositions) {
    if (_arrangement.Stage().grid->gridBgArray.At(at)) free.set(IndexOf(at));
  }
  for (const auto placed : _arrangement.Placed()) {
    if (placed.Get() != leftOut) free &= ~MaskOf(placed->EquipGridCoordinates());
  }
  return free;
}

// Where the middle of a piece lies when it covers those cells, which is where a drop there puts it.
Vec2 GuideDragPlanner::MiddleOf(const Cells& cells) const {
  const BackpackGrid& grid = *_arrangement.Stage().grid;
  std::optional<Rect> span;
  for (const GridCoordinate at : cells) {
    const Vec2 middle = grid.gridBgMaxArray.At(at)->Root->LocalPosition();
    span = span ? span->Union({middle, middle}) : Rect{middle, middle};
  }
  return ToCanvas(grid.Root()->ToWorld(span->Center()));
}

// As a drag lets go: at full size, each square snaps to the unlocked cell that it overlaps most. The rack
// and a dragged piece are drawn at one scale, so the rack's own space serves for both.
std::optional<Cells> GuideDragPlanner::LandingAt(EquipItem& piece, Vec2 point) const {
  const BackpackGrid& grid = *_arrangement.Stage().grid;
  const Vec2 middle = grid.Root()->ToLocal(FromCanvas(point));
  const auto cellRect = [&grid](GridCoordinate at) -> std::optional<Rect> {
    const UseGridItem* cell = grid.gridBgArray.At(at);
    if (!cell) return std::nullopt;
    return Rect::Around(cell->Root->LocalPosition(), cell->Item->Size());
  };
  Cells cells;
  for (const EquipGridItem& square : piece.Squares()) {
    const auto under =
        BestOverlap(Rect::Around(middle + square.Root->LocalPosition(), square.Item->Size()), cellRect);
    if (!under) return std::nullopt;
    cells.push_back(*under);
  }
  const GridCoordinate corner{std::ranges::min(cells, {}, &GridCoordinate::rowIndex).rowIndex,
                              std::ranges::min(cells, {}, &GridCoordinate::cellIndex).cellIndex};
  const bool keepsShape = cells == At(ShapeOf(piece), corner);
  if (!keepsShape || !IsWithin(cells, FreeCells(&piece))) return std::nullopt;
  return cells;
}

std::vector<Cells> GuideDragPlanner::ShapesNeedingRoom(const EquipItem& piece,
                                                       const BagPoolHub::Offers& later) const {
  MergePartners partners;
  for (const auto placed : _arrangement.Placed()) partners.Pairs(placed->WeaponMerge());
  partners.Pairs(piece.WeaponMerge());
  std::vector<Cells> shapes;
  for (const auto offer : _arrangement.Offers()) {
    const auto equip = offer.As<EquipItem>();
    if (equip && equip.Get() != &piece && !partners.Pairs(equip->WeaponMerge()))
      shapes.push_back(ShapeOf(*equip));
  }
  for (const BagPoolHub::Offer row : later) {
    const auto* merged = row ? BagPoolHub::GetWeaponMerge(row->Value) : nullptr;
    if (!merged || partners.Pairs(*merged)) continue;
    if (auto shape = ShapeOf(*merged)) shapes.push_back(std::move(*shape));
  }
  return shapes;
}

std::optional<GuideDragPlanner::Drag> GuideDragPlanner::Plan(EquipItem& piece, Vec2 wanted,
                                                             const BagPoolHub::Offers& later) const {
  const Mask free = FreeCells();
  std::vector<Cells> rest = ShapesNeedingRoom(piece, later);
  if (const auto landing = LandingAt(piece, wanted); landing && HasRoom(free & ~MaskOf(*landing), rest))
    return Drag{piece, wanted};
  for (const Cells& place : PlacesOf(ShapeOf(piece), free)) {
    if (HasRoom(free & ~MaskOf(place), rest)) return Drag{piece, MiddleOf(place)};
  }
  rest.push_back(ShapeOf(piece));
  for (const auto placed : _arrangement.Placed()) {
    const Mask without = FreeCells(placed.Get());
    const Cells now = placed->EquipGridCoordinates();
    for (const Cells& place : PlacesOf(ShapeOf(*placed), without)) {
      if (MaskOf(place) != MaskOf(now) && HasRoom(without & ~MaskOf(place), rest))
        return Drag{placed, MiddleOf(place)};
    }
  }
  return std::nullopt;
}

}  // namespace tarnwick
