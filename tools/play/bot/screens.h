#pragma once

#include <set>

namespace play {

class Hands;

// What the bot does on each screen. It reads whatever it likes, but acts only through its hands.

// The kinds of piece that are on the rack, as Weapon::WeaponId has them.
using Arsenal = std::set<int>;

// In a run.
// As a sensible player fires the ultimate: at a boss or a crowd.
bool IsUltimateWorthFiring();
// Arms the car from the offers, perhaps spends the run's coins on more, and starts the node.
Arsenal PrepareCar(Hands& hands, bool refreshes);
void WatchFight(Hands& hands);
void ChooseSkill(Hands& hands, const Arsenal& arsenal);
void AnswerRevive(Hands& hands);
void Settle(Hands& hands, bool isVictory);

// At home. Each begins on any tab, with no popup open, and leaves none.
// False if that tab is still locked.
bool OpenTab(Hands& hands, const char* tab);
// The sign-in, tasks, the wheel and the main task.
void ClaimGifts(Hands& hands);
void ClaimChapterBoxes(Hands& hands);
// Says whether the last chapter passed could be swept.
bool Sweep(Hands& hands);
bool AskForPower(Hands& hands);
void GoShopping(Hands& hands);
void UpgradePieces(Hands& hands);
// Fills every slot, with the best pieces.
void ChooseLoadout(Hands& hands);
void UpgradeCar(Hands& hands);
void ChooseCar(Hands& hands);
// These leave home.
void StartChapter(Hands& hands);
void StartEndless(Hands& hands);

}  // namespace play
