#include "play/player/rack.h"

#include <bitset>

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
constexpr int kMostTries = 5000;

const BackpackGrid& Rack() { return *Arrangement().Stage().grid; }

std::optional<GridCoordinate> PlaceOf(Piece piece) {
  if (piece->GetRoot()->Parent() != Rack().Root()) return std::nullopt;
  const Cells covered = piece->EquipGridCoordinates();
  return GridCoordinate{std::ranges::min(covered, {}, &GridCoordinate::rowIndex).rowIndex,
                        std::ranges::min(covered, {}, &GridCoordinate::cellIndex).cellIndex};
}

// A place at which a piece lies wholly on unlocked cells, and the positions that it then covers.
struct Berth {
  GridCoordinate place;
  std::bitset<kGridPositions.size()> cells;
};

// Its present place comes first.
std::vector<Berth> BerthsOf(Piece piece) {
  std::vector<Berth> berths;
  for (const GridCoordinate place : kGridPositions) {
    const Cells cells = CellsAt(piece, place);
    if (!std::ranges::all_of(cells, IsUnlocked)) continue;
    Berth& berth = berths.emplace_back(place);
    for (const GridCoordinate cell : cells) berth.cells.set(cell.rowIndex * kGridCells + cell.cellIndex);
  }
  std::ranges::stable_partition(berths,
                                [now = PlaceOf(piece)](const Berth& berth) { return berth.place == now; });
  return berths;
}

struct PlaceSearch {
  // Adds a place for each of the pieces that has none yet.
  bool Complete(decltype(Berth::cells) taken = {}) {
    if (places.size() == berths.size()) return true;
    for (const Berth& berth : berths[places.size()]) {
      if ((berth.cells & taken).any() || --triesLeft < 0) continue;
      places.push_back(berth.place);
      if (Complete(taken | berth.cells)) return true;
      places.pop_back();
    }
    return false;
  }

  std::vector<std::vector<Berth>> berths;  // for each piece
  Cells places;
  int triesLeft = kMostTries;
};

// Sorts the pieces, the largest first, and gives their places in that order.
std::optional<Cells> FindPlaces(std::vector<Piece>& pieces) {
  std::ranges::stable_sort(pieces, std::greater(), [](Piece piece) { return piece->Squares().size(); });
  PlaceSearch search;
  for (const Piece piece : pieces) search.berths.push_back(BerthsOf(piece));
  return search.Complete() ? std::optional(search.places) : std::nullopt;
}

// A piece in the tray is drawn smaller and grows about its middle, so it is the middle that is aimed.
void DragMiddleTo(Player& player, Piece piece, Vec2 point) {
  const Vec2 grip = ScreenRectOf(*piece->Squares().front().Item).Center();
  Drag(player, grip, point + grip - ScreenRectOf(*piece->GetRoot()).Center());
  player.Wait(kGlideSeconds);
}

}  // namespace

const PieceArrangement& Arrangement() {
  const auto screen = UIManager::Ins().GetWindow<GameMainViewController>();
  if (!screen) throw std::runtime_error("the preparation screen is not shown");
  return screen->View()->Arrangement();
}

bool IsUnlocked(GridCoordinate cell) { return Rack().gridBgArray.At(cell) != nullptr; }

Cells CellsAt(Piece piece, GridCoordinate place) {
  Cells cells;
  for (const EquipGridItem& square : piece->Squares()) {
    const GridCoordinate offset = square.Offset();
    cells.push_back({place.rowIndex + offset.rowIndex, place.cellIndex + offset.cellIndex});
  }
  return cells;
}

void DragPieceTo(Player& player, Piece piece, GridCoordinate place) {
  std::optional<Rect> span;
  for (const GridCoordinate cell : CellsAt(piece, place)) {
    const auto* position = Rack().gridBgMaxArray.At(cell);
    if (!position) throw std::runtime_error("the piece would stick out of the grid");
    const Rect rect = ScreenRectOf(*position->Item);
    span = span ? span->Union(rect) : rect;
  }
  DragMiddleTo(player, piece, span->Center());
}

void DragPieceOnto(Player& player, Piece piece, Piece target) {
  DragMiddleTo(player, piece, ScreenRectOf(*target->GetRoot()).Center());
}

bool FitOnRack(std::vector<Piece> pieces) { return FindPlaces(pieces).has_value(); }

// A piece that lies in the way goes back to the tray by itself, and its turn comes later.
bool PackRack(Player& player, std::vector<Piece> pieces) {
  const std::optional<Cells> places = FindPlaces(pieces);
  if (!places) return false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i] && PlaceOf(pieces[i]) != (*places)[i]) DragPieceTo(player, pieces[i], (*places)[i]);
  }
  return true;
}

bool PackRack(Player& player) {
  const auto equipment = Arrangement().OfferedThenPlaced();
  return PackRack(player, {equipment.rbegin(), equipment.rend()});
}

}  // namespace play
