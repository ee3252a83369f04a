/*
 * Upgrades the car's pieces and fills its slots with the best of them, all through taps on the
 * equipment tab. Both public calls open the tab and then repeat one small step until it reports
 * that nothing was done. Each step reads the cards from the screen again through CardsIn, because
 * a tap can change what a card's path points to.
 */
#include "data/hubs/equip_hub.h"
#include "play/bot/hands.h"
#include "play/bot/main_task.h"
#include "play/bot/screens.h"
#include "play/player/paths.h"
#include "play/player/windows.h"
#include "shell/table_manager.h"
#include "ui/home/equip/equip_cell.h"

namespace play {
namespace {

using namespace tarnwick;

const std::string kSlots = "EquipView/SafeArea/Up/EquipPack/Equip";
const std::string kSpares = "EquipView/SafeArea/Middle/ShopScroll/Viewport/Content/Unlock/UnlockEquip";
const std::string kUpgrade = "EquipInfoView/SafeArea/BG/Down/LeftBtn";
const std::string kEquip = "EquipInfoView/SafeArea/BG/Down/RightBtn";

constexpr int kSupportPenalty = 2;  // in levels
constexpr int kAskedFor = 100;

const cfg::weapon::Weapon& PieceOn(const std::string& card) {
  return AllTabs().TbWeapon.Get(RequirePath(card)->Get<EquipCell>()->EquipID());
}

// Ranks a piece: level 4, quality 3 and no attack give 4 + 3 - 2 = 5. A piece that the main task
// asks for gets kAskedFor instead, whatever its level.
int Merit(const std::string& card) {
  const auto& piece = PieceOn(card);
  if (MainTaskAsks(TaskEventType::UseAssignEquipPassLevel) == piece.WeaponId) return kAskedFor;
  return piece.Level + piece.Quality - (piece.Atk == 0 ? kSupportPenalty : 0);
}

// The best first.
std::vector<std::string> CardsIn(const std::string& section) {
  std::vector<std::string> cards = PathsBelow(section);
  std::erase_if(cards, [](const std::string& card) { return !RequirePath(card)->Get<EquipCell>(); });
  std::ranges::stable_sort(cards, std::greater(), Merit);
  return cards;
}

// Stops after one upgrade, as the remaining paths in the list may by then name other cards.
bool UpgradeOne(Hands& hands, const std::string& section) {
  for (const std::string& card : CardsIn(section)) {
    if (!IsMarked(card + "/Progress")) continue;
    hands.Press(card);
    hands.Press(kUpgrade);
    hands.Press("EquipInfoView/SafeArea/CloseBtn");
    return true;
  }
  return false;
}

bool EquipBestSpare(Hands& hands) {
  const std::vector<std::string> spares = CardsIn(kSpares);
  const bool isFull = EquipHub::Ins().IsEquipFull();
  // The last slot card is the weakest. A spare must beat it outright: if a tie were enough, two
  // equal pieces could change places without end in ChooseLoadout.
  if (spares.empty() || (isFull && Merit(spares.front()) <= Merit(CardsIn(kSlots).back()))) return false;
  hands.Press(spares.front());
  hands.Await("the piece's details", [] { return IsAtRest("EquipInfoView"); });
  hands.Press(kEquip);
  // The slots can be touched once the details have closed; with every slot taken, they then shake, ready to
  // give one up.
  hands.Await("the details to close", [] { return IsGone("EquipInfoView"); });
  if (isFull) hands.Press(CardsIn(kSlots).back());
  return true;
}

}  // namespace

void UpgradePieces(Hands& hands) {
  if (!OpenTab(hands, "Equip")) return;
  while (UpgradeOne(hands, kSlots) || UpgradeOne(hands, kSpares)) continue;
}

void ChooseLoadout(Hands& hands) {
  if (!OpenTab(hands, "Equip")) return;
  while (EquipBestSpare(hands)) continue;
}

}  // namespace play
