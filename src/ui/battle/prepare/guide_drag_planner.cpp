#include "ui/battle/prepare/guide_drag_planner.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>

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

// Places for all the shapes at once, in the order given, that `suits`; none if they do not all fit. The
// largest are tried first, which is where a search of a small rack is decided.
using Suits = std::function<bool(const std::vector<Cells>&)>;
std::optional<std::vector<Cells>> Pack(const Mask& free, const std::vector<Cells>& shapes,
                                       const Suits& suits = {}) {
  std::vector<size_t> order(shapes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return shapes[i].size(); });
  std::vector<Cells> places(shapes.size());
  const auto fits = [&](auto& self, const Mask& left, size_t next) -> bool {
    if (next == order.size()) return !suits || suits(places);
    for (Cells& place : PlacesOf(shapes[order[next]], left)) {
      places[order[next]] = std::move(place);
      if (self(self, left & ~MaskOf(places[order[next]]), next + 1)) return true;
    }
    return false;
  };
  if (!fits(fits, free, 0)) return std::nullopt;
  return places;
}

// Whether the pieces can be moved one at a time, each to where nothing lies by then.
bool CanBeMovedInTurn(const std::vector<Mask>& now, const std::vector<Mask>& to) {
  std::vector<bool> moved(now.size());
  for (size_t turn = 0; turn < now.size(); ++turn) {
    const auto isFree = [&](size_t piece) {
      for (size_t other = 0; other < now.size(); ++other) {
        if (other != piece && !moved[other] && (to[piece] & now[other]).any()) return false;
      }
      return true;
    };
    size_t next = 0;
    while (next < now.size() && (moved[next] || !isFree(next))) ++next;
    if (next == now.size()) return false;
    moved[next] = true;
  }
  return true;
}

bool HasRoom(const Mask& free, const std::vector<Cells>& shapes) { return Pack(free, shapes).has_value(); }

// The first guide never has this many pieces on the rack; past it, the later ones stay where they lie, which
// keeps the search small.
constexpr size_t kMostMovable = 8;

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

GuideDragPlanner::Needs GuideDragPlanner::NeedsOf(const EquipItem& piece,
                                                  const BagPoolHub::Offers& later) const {
  MergePartners partners;
  for (const auto placed : _arrangement.Placed()) partners.Pairs(placed->WeaponMerge());
  Needs needs;
  if (partners.Pairs(piece.WeaponMerge())) {
    const auto& placed = _arrangement.Placed();
    const auto partner = std::ranges::find_if(placed.rbegin(), placed.rend(),
                                              [&](auto other) { return piece.CanMergeWith(*other); });
    if (partner != placed.rend()) needs.partner = *partner;
  }
  for (const auto offer : _arrangement.Offers()) {
    const auto equip = offer.As<EquipItem>();
    if (equip && equip.Get() != &piece && !partners.Pairs(equip->WeaponMerge()))
      needs.rest.push_back(ShapeOf(*equip));
  }
  for (const BagPoolHub::Offer row : later) {
    const auto* merged = row ? BagPoolHub::GetWeaponMerge(row->Value) : nullptr;
    if (!merged || partners.Pairs(*merged)) continue;
    if (auto shape = ShapeOf(*merged)) needs.rest.push_back(std::move(*shape));
  }
  return needs;
}

// Tries moving none of the placed pieces, then each one, then each two and so on.
std::optional<GuideDragPlanner::Layout> GuideDragPlanner::Relay(EquipItem* offered,
                                                                const std::vector<Cells>& rest) const {
  const unsigned movable = std::min(_arrangement.Placed().size(), kMostMovable);
  for (unsigned count = 0; count <= movable; ++count) {
    for (unsigned moving = 0; moving < 1u << movable; ++moving) {
      if (std::popcount(moving) != static_cast<int>(count)) continue;
      if (auto layout = RelayMoving(offered, rest, moving)) return layout;
    }
  }
  return std::nullopt;
}

// With the placed pieces whose bits are set in `moving` taken up and laid again, at places to which they can
// go one after the other.
std::optional<GuideDragPlanner::Layout> GuideDragPlanner::RelayMoving(EquipItem* offered,
                                                                      const std::vector<Cells>& rest,
                                                                      unsigned moving) const {
  Layout layout;
  Mask free = FreeCells();
  std::vector<Cells> shapes;
  if (offered) shapes.push_back(ShapeOf(*offered));
  const size_t firstMoved = shapes.size();
  std::vector<Mask> movedFrom;
  for (unsigned i = 0; const auto placed : _arrangement.Placed()) {
    if (!(moving >> i++ & 1)) continue;
    layout.moved.push_back(placed);
    shapes.push_back(ShapeOf(*placed));
    movedFrom.push_back(MaskOf(placed->EquipGridCoordinates()));
    free |= movedFrom.back();
  }
  const size_t own = shapes.size();
  shapes.insert(shapes.end(), rest.begin(), rest.end());
  const Suits inOrder = [&](const std::vector<Cells>& places) {
    std::vector<Mask> movedTo;
    for (size_t i = firstMoved; i < own; ++i) movedTo.push_back(MaskOf(places[i]));
    return CanBeMovedInTurn(movedFrom, movedTo);
  };
  auto places = Pack(free, shapes, movedFrom.size() > 1 ? inOrder : Suits());
  if (!places) return std::nullopt;
  if (offered) layout.offered = places->front();
  layout.movedTo.assign(places->begin() + firstMoved, places->begin() + own);
  return layout;
}

// The offered piece goes first if its place is free, else a moved piece whose place is, of which the layout
// always has one.
GuideDragPlanner::Drag GuideDragPlanner::FirstDragOf(EquipItem& piece, const Layout& layout) const {
  if (layout.offered && IsWithin(*layout.offered, FreeCells())) return {piece, MiddleOf(*layout.offered)};
  for (size_t i = 0; i < layout.moved.size(); ++i) {
    if (IsWithin(layout.movedTo[i], FreeCells(layout.moved[i].Get())))
      return {layout.moved[i], MiddleOf(layout.movedTo[i])};
  }
  return {layout.moved.front(), MiddleOf(layout.movedTo.front())};
}

std::optional<GuideDragPlanner::Drag> GuideDragPlanner::Plan(EquipItem& piece, Vec2 wanted,
                                                             const BagPoolHub::Offers& later) const {
  const Needs needs = NeedsOf(piece, later);
  if (needs.partner) {
    // Merging takes no room, so it may come before any piece is moved.
    if (!Relay(nullptr, needs.rest)) return std::nullopt;
    return Drag{piece, MiddleOf(needs.partner->EquipGridCoordinates())};
  }
  if (const auto landing = LandingAt(piece, wanted);
      landing && HasRoom(FreeCells() & ~MaskOf(*landing), needs.rest))
    return Drag{piece, wanted};
  const auto layout = Relay(&piece, needs.rest);
  if (!layout) return std::nullopt;
  return FirstDragOf(piece, *layout);
}

std::optional<Vec2> GuideDragPlanner::AnyPlaceFor(EquipItem& piece) const {
  const auto places = PlacesOf(ShapeOf(piece), FreeCells());
  if (places.empty()) return std::nullopt;
  return MiddleOf(places.front());
}

}  // namespace tarnwick
