/*
 * Turns the offers of the preparation screen into a packed rack and starts the node. PrepareCar
 * drives it through UseOffers, which adds cells, merges pairs until none is left and then repacks,
 * and it repeats that after each refresh. The helpers share no state of their own: they read the
 * arrangement afresh, since drags change it. Offers that ask for an ad are passed over.
 */
#include "battle/world/game_world_manager.h"
#include "config/equip_type.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/user_hub.h"
#include "play/bot/hands.h"
#include "play/bot/screens.h"
#include "play/player/command.h"
#include "play/player/rack.h"
#include "play/player/windows.h"
#include "ui/battle/prepare/piece_arrangement.h"
#include "ui/battle/prepare/preparation_buttons.h"

namespace play {
namespace {

using namespace tarnwick;
using Equip = Handle<EquipItem>;

const std::string kButtons = "GameMainView/SafeArea/Bottom/";
constexpr float kSupportWorth = 0.6f;  // of a weapon's

bool HasCoupon() { return UserHub::Ins().GetAdCoupon() > 0; }

// A support piece with AtkAdd 50 comes to (100 + 50) * 0.6 = 90, so it ranks below a weapon with
// AtkAdd 0, at 100.
float WorthPerCell(Equip piece) {
  const auto& row = piece->WeaponMerge();
  return (100 + static_cast<float>(row.AtkAdd)) *
         (cfg::EquipType::IsSupport(row.Weaponid) ? kSupportWorth : 1);
}

// How many sides the new cells would share with the rack; 0 where they cannot go.
int Snugness(Piece cells, GridCoordinate place) {
  // A single cell in a notch between three unlocked ones scores 3, against 1 at a straight edge. A
  // place that touches no unlocked cell gives 0 too, so it is not used either.
  int sides = 0;
  for (const GridCoordinate cell : CellsAt(cells, place)) {
    if (!cell.IsOnGrid() || IsUnlocked(cell)) return 0;
    sides += static_cast<int>(std::ranges::count_if(cell.Neighbours(), IsUnlocked));
  }
  return sides;
}

void AddOfferedCells(Hands& hands) {
  // Walks a copy, since a drag can take an offer off the list.
  for (const Piece offer : std::vector(Arrangement().Offers())) {
    if (offer->GetGridItemType() != GridItemType::Grid || offer->IsHasAd()) continue;
    const auto snugness = [offer](GridCoordinate place) { return Snugness(offer, place); };
    const GridCoordinate best = std::ranges::max(kGridPositions, {}, snugness);
    if (snugness(best) == 0) continue;
    DragPieceTo(hands.player, offer, best);
    // The handle turns empty once the cells have joined the rack, so one that still holds means
    // the drop did not take.
    if (offer) Fail("{} did not join the rack at {}-{}", offer->Host().name, best.rowIndex, best.cellIndex);
  }
}

std::vector<Equip> FreeEquipment() {
  std::vector<Equip> pieces = Arrangement().OfferedThenPlaced();
  std::erase_if(pieces, [](Equip piece) { return piece->IsHasAd(); });
  return pieces;
}

// An offer goes onto a placed piece rather than the other way round.
bool MergeAPair(Hands& hands) {
  const std::vector<Equip> pieces = FreeEquipment();
  for (const Equip piece : pieces) {
    // Reversed, so that placed pieces are tried as targets before offered ones.
    for (const Equip target : pieces | std::views::reverse) {
      if (!piece->CanMergeWith(*target)) continue;
      DragPieceOnto(hands.player, piece, target);
      if (piece) Fail("piece {} did not merge with its equal", piece->WeaponMerge().ID);
      return true;
    }
  }
  return false;
}

// Of two that are worth the same, the one on the rack stays.
void PackTheBest(Hands& hands) {
  std::vector<Equip> candidates = FreeEquipment();
  // Puts placed pieces ahead of offers; the sort must be stable to keep them there on a tie.
  std::ranges::reverse(candidates);
  std::ranges::stable_sort(candidates, std::greater(), WorthPerCell);
  std::vector<Piece> chosen;
  for (const Equip candidate : candidates) {
    chosen.push_back(candidate);
    // A piece that does not fit beside the better ones is dropped, but a later, smaller one may
    // still fill the gap.
    if (!FitOnRack(chosen)) chosen.pop_back();
  }
  PackRack(hands.player, chosen);
}

void UseOffers(Hands& hands) {
  // Cells come first to give the packing more room, and merging comes before it so that the merged
  // pieces are what it weighs.
  AddOfferedCells(hands);
  while (MergeAPair(hands)) continue;
  PackTheBest(hands);
}

bool CanPayForRefresh() {
  return GameWorldManager::Ins().GetCoin() >= PreparationButtons::kRefreshPrice ||
         LevelProgressHub::Ins().LevelProgressData().IsFirstCoinRefresh();
}

bool HasRoomToGrow() { return !std::ranges::all_of(kGridPositions, IsUnlocked); }

}  // namespace

// It has the patience for one video a node, which goes to more cells. Coupons buy better offers.
Arsenal PrepareCar(Hands& hands, bool refreshes) {
  if (refreshes && HasCoupon()) {
    UseOffers(hands);
    hands.PressIfOffered(kButtons + "BtnAdRefresh");
  }
  if (HasRoomToGrow()) hands.PressVideo(kButtons + "BtnAdGrid");
  do {
    // Runs once even without refreshes, and again after each one, so no paid offers go unused.
    UseOffers(hands);
  } while (refreshes && CanPayForRefresh() && hands.PressIfOffered(kButtons + "BtnCoinRefresh"));

  Arsenal arsenal;
  for (const Equip piece : Arrangement().Placed()) arsenal.insert(piece->WeaponMerge().Weaponid);
  hands.Press(kButtons + "BtnStart");
  hands.Await("the car to leave", [] { return !IsShown("GameMainView"); });
  return arsenal;
}

}  // namespace play
