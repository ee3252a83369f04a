/*
 * Plays the game by touch, one move at a time, until a condition holds. While a guide is shown,
 * the move is the guide's own step; otherwise half a second passes and one button that leads
 * toward the next battle is tapped. The tour records no progress of its own: each move is chosen
 * from the game's hubs and windows as they stand at that moment.
 */
#include "ui/battle/guide/guide_tour.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_hub.h"
#include "play/player/gestures.h"
#include "play/player/guide_follower.h"
#include "play/player/paths.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/prepare/game_main_view.h"
#include "ui/framework/ui_manager.h"

namespace test {

using namespace tarnwick;

std::string GuideTour::ShownStep() {
  const GameGuideHub& hub = GameGuideHub::Ins();
  return play::IsGuideShown() ? Format("{0}-{1}", hub.BIndex, hub.SIndex) : "";
}

bool GuideTour::IsOver() {
  return GameWorldManager::Ins().GetBattleWorld() && LevelHub::Ins().GetCurrLevel() == 4 &&
         UIManager::Ins().GetWindow<GameMainViewController>();
}

std::vector<int> GuideTour::UnfinishedGuides() {
  std::vector<int> keys;
  // Pairs a guide's key with the number of its last step: {5, 3} reports guide 5 while its step 3
  // is unsaved.
  for (const auto& [key, last] : {std::pair(1, 7), {2, 4}, {3, 4}, {4, 5}, {5, 3}, {106, 4}}) {
    if (!GameGuideHub::Ins().IsSaveGuide(key, last)) keys.push_back(key);
  }
  return keys;
}

void GuideTour::PlayUntil(const std::function<bool()>& condition) {
  constexpr int kMostActions = 1500;
  for (int action = 0; !condition(); ++action) {
    // Guide steps and waits count alike, and a condition that already holds returns before either.
    // The message carries the windows, the state and the step, to show where the game stood.
    if (action == kMostActions)
      throw std::runtime_error("stuck in " + player.Run("windows").json + player.Run("state").json +
                               ShownStep());
    if (play::IsGuideShown()) {
      play::FollowGuideStep(player);
      continue;
    }
    player.Wait(0.5);
    // Both are asked again because the wait may have brought a guide or met the condition, and a
    // further tap would leave that point behind.
    if (!play::IsGuideShown() && !condition()) HeadOn();
  }
}

bool GuideTour::TryTap(const char* window, const std::string& path) {
  const auto windows = UIManager::Ins().ShownWindows();
  if (std::ranges::none_of(windows, [&](auto shown) { return shown->Config().ViewName == window; }))
    return false;
  const ObjectHandle button = play::FindPath(window + path);
  const auto point = button ? play::FindTapPoint(*button) : std::nullopt;
  if (point) play::TapAt(player, *point);
  return point.has_value();
}

void GuideTour::HeadOn() {
  const auto world = GameWorldManager::Ins().GetBattleWorld();
  const bool fights = fightsFirstChapter && LevelHub::Ins().GetCurrLevel() == 1;
  if (world && world->GetIsBattleStart() && !fights) world->SetPassLevelVictory();

  // The order is the priority, since the first button that can be tapped ends the call: with
  // PopView and MainView both shown, PopView is answered.
  constexpr std::pair<const char*, const char*> kWaysOn[] = {
      {"BoxGachaView", "/GetBtn"},
      {"BattleChooseView", "/SafeArea/Middle/Grid/Card1/Bg"},
      {"GameSettlementView", "/SafeArea/List/Btn/BtnGet"},
      {"GameReviveView", "/SafeArea/Panel/BtnClose"},
      {"PopView", "/SafeArea/BG/TwoBottom/RightBtnBtn"},
      {"EquipInfoView", "/SafeArea/CloseBtn"},
      {"GameMainView", "/SafeArea/Bottom/BtnStart"},
      {"LevelView", "/SafeArea/DownInfo/StartBtn"},
      {"MainView", "/SafeArea/DownInfo/Menu/Level"}};
  for (const auto& [window, path] : kWaysOn) {
    if (TryTap(window, path)) return;
  }
}

}  // namespace test
