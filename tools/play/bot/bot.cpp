#include "play/bot/bot.h"

#include <fmt/ranges.h>

#include "battle/entity/player_entity.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "play/bot/main_task.h"
#include "play/player/command.h"
#include "play/player/guide_follower.h"
#include "play/player/windows.h"
#include "shell/game_manager.h"
#include "shell/table_manager.h"

namespace play {
namespace {

using namespace tarnwick;

constexpr double kLookSeconds = 1;         // a guide or a popup may follow a screen's arrival
constexpr double kLongestOnAScreen = 600;  // seconds
constexpr int kMorningHour = 9;
constexpr int kFullHealth = 100;

// What the home screen may open by itself or a guide may leave open, and the way out of each.
constexpr std::pair<const char*, const char*> kPopups[] = {
    {"PopView", "PopView/SafeArea/BG/TwoBottom/RightBtnBtn"},  // resumes an interrupted run
    {"MainTaskView", "MainTaskView/SafeArea/CloseBtn"},
    {"EndlessPopView", "EndlessPopView/SafeArea/CloseBtn"},
    {"EquipInfoView", "EquipInfoView/SafeArea/CloseBtn"},
    {"SkipView", "SkipView/SafeArea/Panel/CloseBtn"}};

bool IsLoading() { return !GameManager::Exists() || IsShown("LoadingView"); }
bool IsCarParked() {
  return IsShown("GameMainView") && IsOffered("GameMainView/SafeArea/Bottom/BtnStart") &&
         !GameWorldManager::Ins().isCarAnim;
}

int PowerForARun() {
  LevelHub& levels = LevelHub::Ins();
  const int chapter = std::min(levels.GetCurrLevel(), levels.GetMaxLevelNum());
  return AllTabs().TbChapter.Get(chapter).CostAp;
}

bool HasPowerForARun() { return UserHub::Ins().GetPowerNum() >= PowerForARun(); }

// A sweep is worth its power while what it leaves still pays for another try, or once the power could not pay
// for one anyway. Sweeping all of it would leave a held player sweeping every morning and never trying again.
bool IsSweepWorthIt() {
  LevelHub& levels = LevelHub::Ins();
  if (levels.GetCurrPassLevel() == 0) return false;
  const int power = UserHub::Ins().GetPowerNum();
  const int sweep = AllTabs().TbChapter.Get(levels.GetCurrPassLevel()).ClearAp;
  return power < PowerForARun() || power - sweep >= PowerForARun();
}

}  // namespace

Bot::Bot(Player& player, Habits habits) : _hands(player, habits.watchesVideos), _habits(habits) {}

int Bot::Victories() const { return static_cast<int>(std::ranges::count(_runs, true, &Run::isVictory)); }

void Bot::Pass(int chapters) {
  std::vector<std::string> views;
  DateTime shownSince = DateTime::Now();
  while (Victories() < chapters) {
    Act();
    const std::vector<std::string> before = std::exchange(views, ShownViews());
    if (views != before || IsShown("MainView")) shownSince = DateTime::Now();
    if ((DateTime::Now() - shownSince).TotalSeconds() > kLongestOnAScreen)
      Fail("nothing leads on from {}", fmt::join(views, ", "));
  }
}

void Bot::Act() {
  if (IsLoading()) return _hands.player.Step();
  if (IsGuideShown()) return FollowGuide(_hands.player);
  if (AnswerRunWindow()) return;
  if (!IsShown("MainView") && !IsCarParked()) return Fight();

  _hands.player.Wait(kLookSeconds);
  if (IsGuideShown() || DismissPopup()) return;
  if (IsShown("MainView")) return StayHome();
  if (IsCarParked()) _arsenal = PrepareCar(_hands, _habits.refreshes);
}

void Bot::Fight() {
  WatchFight(_hands);
  if (!IsShown("GameBattleView") || !CurrentBattle().GetIsBattleStart()) return;
  const PlayerEntity& car = *CurrentBattle().GetPlayerEntity();
  _lowestHealth.resize(GameWorldManager::Ins().GetLevelNode(), kFullHealth);
  int& lowest = _lowestHealth.back();
  lowest = std::clamp(ToInt(kFullHealth * car.GetHP() / car.GetMaxHP()), 0, lowest);
}

void Bot::EndRun() {
  const GameWorldManager& world = GameWorldManager::Ins();
  const Run run{world.GetLevel(), _days, world.GetVectory(), std::exchange(_lowestHealth, {})};
  if (!world.IsEndlessMode()) {
    _runs.push_back(run);
    if (run.isVictory) _daysOnChapter = 0;
    _defeatsToday += !run.isVictory;
  }
  Settle(_hands, run.isVictory);
}

// A run's last kill may offer skills, and a wreck the revive, above another of these windows. The topmost
// takes the taps.
bool Bot::AnswerRunWindow() {
  const std::vector<std::string> views = ShownViews();
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (*view == "GameReviveView") return AnswerRevive(_hands), true;
    if (*view == "BattleChooseView") return ChooseSkill(_hands, _arsenal), true;
    if (*view == "GameSettlementView") return EndRun(), true;
  }
  return false;
}

bool Bot::DismissPopup() {
  const auto popup = std::ranges::find_if(kPopups, [](const auto& entry) { return IsShown(entry.first); });
  if (popup == std::end(kPopups)) return false;
  _hands.Press(popup->second);
  return true;
}

// After a defeat it sweeps to grow stronger, before it tries again.
void Bot::StayHome() {
  if (_habits.upgrades && !_runs.empty() && !_runs.back().isVictory) {
    while (IsSweepWorthIt() && Sweep(_hands)) continue;
  }
  DoErrands();
  if (!FindPower()) return Sleep();
  MainTaskAsks(TaskEventType::PassEndlessLevel) ? StartEndless(_hands) : StartChapter(_hands);
  _hands.Await("the run to begin", [] { return !IsShown("MainView"); });
}

void Bot::DoErrands() {
  ClaimChapterBoxes(_hands);
  ClaimGifts(_hands);
  if (_habits.upgrades) {
    GoShopping(_hands);
    UpgradePieces(_hands);
    UpgradeCar(_hands);
    ChooseCar(_hands);
  }
  ChooseLoadout(_hands);
}

// Only a day without a defeat is worth a video for more, and only if the video paid for a run.
bool Bot::FindPower() {
  return HasPowerForARun() || (_defeatsToday == 0 && AskForPower(_hands) && HasPowerForARun());
}

void Bot::Sleep() {
  if (++_daysOnChapter > kMostDaysOnAChapter)
    Fail("chapter {} is still not passed after {} days", LevelHub::Ins().GetCurrLevel(), kMostDaysOnAChapter);
  const DateTime now = DateTime::Now();
  const TimeSpan night = now.Date().AddDays(1).AddHours(kMorningHour) - now;
  _hands.player.Run("background");
  Service<WallClock>().Advance(night);
  _hands.player.Run("foreground");
  ++_days;
  _defeatsToday = 0;
}

}  // namespace play
