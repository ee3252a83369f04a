#include "play/player/rack.h"

#include "engine/ui/canvas.h"
#include "play/player/gestures.h"
#include "play/player/player.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/battle/prepare/piece_arrangement.h"
#include "ui/framework/ui_manager.h"

namespace play {
namespace {

using namespace tarnwick;
using Cells = std::vector<GridCoordinate>;

constexpr double kGlideSeconds = 0.4;

const BackpackGrid& Rack() { return *Arrangement().Stage().grid; }

std::optional<GridCoordinate> PlaceOf(Piece piece) {
  if (piece->GetRoot()->Parent() != Rack().Root()) return std::nullopt;
  const Cells covered = piece->EquipGridCoordinates();
  return GridCoordinate{std::ranges::min(covered, {}, &GridCoordinate::rowIndex).rowIndex,
                        std::ranges::min(covered, {}, &GridCoordinate::cellIndex).cellIndex};
}

bool AreFree(const Cells& cells, const Cells& taken) {
  return std::ranges::all_of(cells, [&](GridCoordinate cell) {
    return Rack().gridBgArray.At(cell) && std::ranges::find(taken, cell) == taken.end();
  });
}

// Adds a place for each of the pieces that has none yet.
bool FindPlaces(const std::vector<Piece>& pieces, const Cells& taken, Cells& places) {
  if (places.size() == pieces.size()) return true;
  const Piece piece = pieces[places.size()];
  Cells candidates(kGridPositions.begin(), kGridPositions.end());
  std::ranges::stable_partition(candidates, [now = PlaceOf(piece)](GridCoordinate at) { return at == now; });
  for (const GridCoordinate place : candidates) {
    Cells cells = CellsAt(piece, place);
    if (!AreFree(cells, taken)) continue;
    cells.insert(cells.end(), taken.begin(), taken.end());
    places.push_back(place);
    if (FindPlaces(pieces, cells, places)) return true;
    places.pop_back();
  }
  return false;
}

}  // namespace

const PieceArrangement& Arrangement() {
  const auto screen = UIManager::Ins().GetWindow<GameMainViewController>();
  if (!screen) throw std::runtime_error("the preparation screen is not shown");
  return screen->View()->Arrangement();
}

Cells CellsAt(Piece piece, GridCoordinate place) {
  Cells cells;
  for (const EquipGridItem& square : piece->Squares()) {
    const GridCoordinate offset = ParseGridItemName(square.Root->name).value();
    cells.push_back({place.rowIndex + offset.rowIndex, place.cellIndex + offset.cellIndex});
  }
  return cells;
}

// A piece in the tray is drawn smaller and grows about its middle, so it is the middle that is aimed.
void DragPieceTo(Player& player, Piece piece, GridCoordinate place) {
  std::optional<Rect> span;
  for (const GridCoordinate cell : CellsAt(piece, place)) {
    const auto* position = Rack().gridBgMaxArray.At(cell);
    if (!position) throw std::runtime_error("the piece would stick out of the grid");
    const Rect rect = ScreenRectOf(*position->Item);
    span = span ? span->Union(rect) : rect;
  }
  const Vec2 grip = ScreenRectOf(*piece->Squares().front().Item).Center();
  Drag(player, grip, span->Center() + grip - ScreenRectOf(*piece->GetRoot()).Center());
  player.Wait(kGlideSeconds);
}

// A piece that lies in the way goes back to the tray by itself, and its turn comes later.
bool PackRack(Player& player) {
  std::vector<Piece> pieces(Arrangement().Placed().begin(), Arrangement().Placed().end());
  for (const Piece offer : Arrangement().Offers()) {
    if (offer->GetGridItemType() == GridItemType::Equip) pieces.push_back(offer);
  }
  Cells places;
  if (!FindPlaces(pieces, {}, places)) return false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i] && PlaceOf(pieces[i]) != places[i]) DragPieceTo(player, pieces[i], places[i]);
  }
  return true;
}

}  // namespace play
