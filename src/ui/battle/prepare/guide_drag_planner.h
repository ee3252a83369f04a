#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "battle/grid/bag_pool_hub.h"
#include "ui/battle/prepare/piece_arrangement.h"

namespace tarnwick {

// Where the guide's hand takes a piece. A new player does just what the hand shows and cannot leave the
// guide, so each drag that it shows must put a piece where it fits, push no other piece off the rack, and
// leave room for every piece still to come. Points are on the guide's canvas, and a piece is dragged by its
// middle, as the hand shows it.
class GuideDragPlanner {
 public:
  struct Drag {
    Handle<EquipItem> piece;
    Vec2 to;
  };

  // Lives for one call of the guide.
  explicit GuideDragPlanner(const PieceArrangement& arrangement) : _arrangement(arrangement) {}

  // A drag that gets the offered piece onto the rack with room left for the other offers and for the rows
  // still to be offered: to `wanted` if a drop there does that, else to the first place that does. When the
  // pieces on the car leave no such place, a drag that moves one of them to where it makes room; none when
  // no single move does.
  std::optional<Drag> Plan(EquipItem& piece, Vec2 wanted, const BagPoolHub::Offers& later) const;

  // The cells that the piece would cover if it were let go with its middle there; none if it would not fit
  // there, or would push a placed piece off.
  std::optional<std::vector<GridCoordinate>> LandingAt(EquipItem& piece, Vec2 point) const;

 private:
  using Cells = std::vector<GridCoordinate>;
  using Mask = std::bitset<kGridRows * kGridCells>;

  // Unlocked and covered by no placed piece, but for the one left out.
  Mask FreeCells(const EquipItem* leftOut = nullptr) const;
  Vec2 MiddleOf(const Cells& cells) const;
  // The squares of the pieces that must find room of their own: the other offers and the later rows, less
  // each one that will merge into an equal piece.
  std::vector<Cells> ShapesNeedingRoom(const EquipItem& piece, const BagPoolHub::Offers& later) const;

  const PieceArrangement& _arrangement;
};

}  // namespace tarnwick
