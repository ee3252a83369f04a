#include "battle/view/monster_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "config/skill_tables.h"
#include "play/bot/hands.h"
#include "play/bot/screens.h"
#include "play/player/gestures.h"
#include "play/player/paths.h"
#include "play/player/player.h"
#include "play/player/windows.h"
#include "ui/battle/popups/skill_choose_cell.h"

namespace play {
namespace {

using namespace tarnwick;

const std::string kUltimate = "GameBattleView/SafeArea/Bottom/BigMove";
constexpr double kGlanceSeconds = 0.25;
constexpr double kReadingSeconds = 1;
constexpr int kCrowd = 5;

// The rarest card, unless it is for a piece that the car does not carry.
int Appeal(const cfg::skill::Skill& skill, const Arsenal& arsenal) {
  return skill.WeaponId == 0 || arsenal.contains(skill.WeaponId) ? skill.SkillQuality : 0;
}

}  // namespace

bool IsUltimateWorthFiring() {
  const auto& monsters = CurrentBattle().GetMonsterList();
  const auto isLivingBoss = [](auto monster) { return monster->IsAlive() && monster->isBoss; };
  return std::ranges::count_if(monsters, [](auto monster) { return monster->IsAlive(); }) >= kCrowd ||
         std::ranges::any_of(monsters, isLivingBoss);
}

// A popup may cover the button at any moment, so the bot tries it once and looks again.
void WatchFight(Hands& hands) {
  if (IsShown("GameBattleView") && IsUltimateWorthFiring() && IsOffered(kUltimate)) {
    if (const auto point = FindTapPoint(*RequirePath(kUltimate))) TapAt(hands.player, *point);
  }
  hands.player.Wait(kGlanceSeconds);
}

void ChooseSkill(Hands& hands, const Arsenal& arsenal) {
  hands.player.Wait(kReadingSeconds);
  const auto appeal = [&](const std::string& card) {
    return Appeal(RequirePath(card)->Get<SkillChooseCell>()->Skill(), arsenal);
  };
  hands.Press(std::ranges::max(PathsBelow("BattleChooseView/SafeArea/Middle/Grid"), {}, appeal) + "/Bg");
}

// Going on where the car fell keeps the damage that it has dealt.
void AnswerRevive(Hands& hands) {
  if (!hands.PressVideo("GameReviveView/SafeArea/BtnSkip"))
    hands.Press("GameReviveView/SafeArea/Panel/BtnClose");
}

void Settle(Hands& hands, bool isVictory) {
  const std::string buttons = "GameSettlementView/SafeArea/List/Btn/";
  hands.player.Wait(kReadingSeconds);
  if (!isVictory || !hands.PressVideo(buttons + "BtnGetDouble")) hands.Press(buttons + "BtnGet");
  hands.Await("the way home", [&] {
    hands.TakeRewards();
    return IsShown("MainView") && IsGone("LoadingView");
  });
}

}  // namespace play
