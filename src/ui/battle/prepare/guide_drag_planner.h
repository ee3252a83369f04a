#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "battle/grid/bag_pool_hub.h"
#include "ui/battle/prepare/piece_arrangement.h"

namespace tarnwick {

// Where the guide's hand takes a piece. A new player does just what the hand shows and cannot leave the
// guide, so each drag that it shows must lead to a rack on which every piece still to come has room. The
// player may have laid the pieces anyhow before, so a drag may first move a placed piece out of the way.
// Points are on the guide's canvas, and a piece is dragged by its middle, as the hand shows it.
class GuideDragPlanner {
 public:
  struct Drag {
    Handle<EquipItem> piece;
    Vec2 to;
  };

  // Lives for one call of the guide.
  explicit GuideDragPlanner(const PieceArrangement& arrangement) : _arrangement(arrangement) {}

  // The next drag towards a rack that holds the offered piece, or an equal piece that it has merged into,
  // with room left for the other offers and for the rows still to be offered. A piece with an equal one on
  // the car is dropped onto it. Otherwise that is a drop at `wanted` if one there does it; if not, the rack
  // is laid anew with as few placed pieces moved as can be, and the drag takes the offered piece, or one of
  // those, to its new place, in an order in which no drop pushes a piece off the rack. None when the pieces
  // do not fit the rack however they are laid so.
  std::optional<Drag> Plan(EquipItem& piece, Vec2 wanted, const BagPoolHub::Offers& later) const;

  // The middle of the first place where the piece fits among the placed pieces, with no thought for the
  // others; for a hand that must point somewhere when `Plan` finds nothing.
  std::optional<Vec2> AnyPlaceFor(EquipItem& piece) const;

  // The cells that the piece would cover if it were let go with its middle there; none if it would not fit
  // there, or would push a placed piece off.
  std::optional<std::vector<GridCoordinate>> LandingAt(EquipItem& piece, Vec2 point) const;

 private:
  using Cells = std::vector<GridCoordinate>;
  using Mask = std::bitset<kGridRows * kGridCells>;

  // What must have room besides the placed pieces.
  struct Needs {
    Handle<EquipItem> partner;  // the placed piece that the offered one merges into, if any
    std::vector<Cells> rest;    // the other offers and the later rows, less each that merges
  };

  // A rack with the offered piece on it, unless it merges, and some placed pieces at new places.
  struct Layout {
    std::optional<Cells> offered;
    std::vector<Handle<EquipItem>> moved;
    std::vector<Cells> movedTo;
  };

  // Unlocked and covered by no placed piece, but for the one left out.
  Mask FreeCells(const EquipItem* leftOut = nullptr) const;
  Vec2 MiddleOf(const Cells& cells) const;
  Needs NeedsOf(const EquipItem& piece, const BagPoolHub::Offers& later) const;
  std::optional<Layout> Relay(EquipItem* offered, const std::vector<Cells>& rest) const;
  std::optional<Layout> RelayMoving(EquipItem* offered, const std::vector<Cells>& rest,
                                    unsigned moving) const;
  Drag FirstDragOf(EquipItem& piece, const Layout& layout) const;

  const PieceArrangement& _arrangement;
};

}  // namespace tarnwick
