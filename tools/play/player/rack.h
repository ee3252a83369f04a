#pragma once

#include <optional>
#include <vector>

#include "battle/grid/grid.h"
#include "engine/core/object.h"

namespace tarnwick {
class DraggablePiece;
class PieceArrangement;
}  // namespace tarnwick

namespace play {

class Player;

// Arranging the preparation screen's rack by drags alone. A piece's place is the cell under the bottom left
// corner of its outline.

using Piece = engine::Handle<tarnwick::DraggablePiece>;

// Throws unless the preparation screen is shown.
const tarnwick::PieceArrangement& Arrangement();

bool IsUnlocked(tarnwick::GridCoordinate cell);
// The cells that the piece would cover there, on the grid or not.
std::vector<tarnwick::GridCoordinate> CellsAt(Piece piece, tarnwick::GridCoordinate place);
void DragPieceTo(Player& player, Piece piece, tarnwick::GridCoordinate place);
void DragPieceOnto(Player& player, Piece piece, Piece target);

// Whether there is room for all of these at once. The search gives up on puzzles that a player would not
// solve.
bool FitOnRack(std::vector<Piece> pieces);
// Gets them all onto the rack, leaving pieces where they lie if that can be done. False, with nothing moved,
// if they do not fit.
bool PackRack(Player& player, std::vector<Piece> pieces);
// The same for all offered and placed equipment.
bool PackRack(Player& player);

}  // namespace play
