/*
 * Switches between worlds and keeps the run's figures in step with the saved run. InitWorld
 * creates the world, then SetLevel or SetEndlessLevel resets the run through BeginRun and looks up
 * its config row. Changes of shield and revive state are written through SavedRun() at once, and
 * SetLevel restores them from there, along with the node, when a run is resumed. OnUpdate passes
 * control on to the current world.
 */
#include "battle/world/game_world_manager.h"

#include "battle/world/endless_world.h"
#include "config/monster_tables.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/event_manager.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

LevelProgressData& SavedRun() { return LevelProgressHub::Ins().LevelProgressData(); }

}  // namespace

GameWorldManager::GameWorldManager() = default;

GameWorldManager::~GameWorldManager() = default;

void GameWorldManager::InitWorld(GameMode mode) {
  LogInfo(Format("===初始化世界:{0}", mode));
  _mode = mode;
  // A new world replaces the one held before. A mode other than these two leaves the old world in
  // place.
  if (mode == GameMode::Battle) _world = MakeOwned<BattleWorld>();
  if (mode == GameMode::Endless) _world = MakeOwned<EndlessWorld>();
}

void GameWorldManager::BeginRun(int level) {
  _level = level;
  m_IsVictory = false;
  _reduceHealthVal = 0;
  _killCount = 0;
  _isReviveBackToPackage = false;
  _reviveState = true;
  isGameing = true;
}

void GameWorldManager::SetLevel(int level) {
  BeginRun(level);
  _chapter = &AllTabs().TbChapter.Get(level);
  _level_node_all = _chapter->WaveNum;

  LevelProgressHub& progress = LevelProgressHub::Ins();
  // Compared before SetLevels below overwrites the saved chapter. A saved run of another chapter
  // is not resumed, and play starts at node 1.
  if (SavedRun().Levels() != level) progress.IsRecoveryGame = false;
  if (progress.IsRecoveryGame) {
    // With 10 nodes, a saved 0 becomes 1 and a saved 12 becomes 10.
    SetLevelNode(std::clamp(SavedRun().Node(), 1, _level_node_all));
    SetShieldVal(SavedRun().Shield());
    _reviveState = SavedRun().ReviveState();
  } else {
    progress.ClearData();  // a run given up in its first node leaves its cells and skills behind
    // Must follow ClearData, since it writes the node into the saved run.
    SetLevelNode(1);
    SavedRun().SetReviveState(true);
  }
  SavedRun().SetLevels(level);
}

void GameWorldManager::SetEndlessLevel(int level) {
  BeginRun(level);
  LevelProgressHub::Ins().IsRecoveryGame = false;
  SetLevelNode(1);
  _levelEndless = &AllTabs().TbLevelEndless.Get(level);
}

void GameWorldManager::SetLevelNode(int node) {
  _level_node = node;
  SavedRun().SetNode(node);
  gameTime = static_cast<float>(AllTabs().TbMonsterWave.Get(node).Wavetime);
}

void GameWorldManager::AddLevelNode() {
  ++_level_node;
  // An endless run counts on here without a cap or a save. In a chapter of 10 nodes, node 10 stays
  // 10.
  if (IsEndlessMode()) return;
  _level_node = std::min(_level_node, _level_node_all);
  SavedRun().SetNode(_level_node);
}

Handle<WorldBase> GameWorldManager::GetCurrWorld() const { return _world.get(); }

// Serves both modes, since EndlessWorld derives from BattleWorld.
Handle<BattleWorld> GameWorldManager::GetBattleWorld() const { return GetCurrWorld().As<BattleWorld>(); }

Handle<EndlessWorld> GameWorldManager::GetEndlessWorld() const { return GetCurrWorld().As<EndlessWorld>(); }

const cfg::chapter::Chapter& GameWorldManager::GetChapter() const {
  if (!_chapter) throw std::logic_error("no chapter is being played");
  return *_chapter;
}

const cfg::levelendless::LevelEndless& GameWorldManager::GetLevelEndless() const {
  if (!_levelEndless) throw std::logic_error("the endless mode is not being played");
  return *_levelEndless;
}

void GameWorldManager::SetCoin(int coin) {
  _coin = coin;
  EventManager::Ins().SendEvent(EventNameDefine::UPDATECOINTEXT, UpdateCoinTextEventMessage());
}

void GameWorldManager::AddCoin(int coin) {
  // Added in double, which holds the sum of two ints exactly, where int addition could overflow.
  const int total = ToInt(static_cast<double>(_coin) + coin);
  SavedRun().SetCoin(total);
  SetCoin(total);
}

int GameWorldManager::GetAdCoin() { return UserHub::Ins().GetAdCoupon(); }

void GameWorldManager::SetHealthVal(float healthVal, float maxHealthVal) {
  _healthVal = healthVal;
  _reduceHealthVal = maxHealthVal - healthVal;
}

void GameWorldManager::SetShieldVal(float shieldVal) {
  _shieldVal = shieldVal;
  SavedRun().SetShield(shieldVal);
}

// The loss is kept positive and handed out negative: 70 left of 100 saves 30 and returns -30.
float GameWorldManager::GetReduceHealthVal() const {
  SavedRun().SetReduceHP(ToInt(_reduceHealthVal));
  return -_reduceHealthVal;
}

// Call it after SetLevel, whose BeginRun zeroes the loss and which settles whether the run is
// resumed at all.
void GameWorldManager::SetRecoveryReduceHealthVal() {
  if (LevelProgressHub::Ins().IsRecoveryGame) _reduceHealthVal = static_cast<float>(SavedRun().ReduceHP());
}

void GameWorldManager::SetReviveState(bool state) {
  _reviveState = state;
  SavedRun().SetReviveState(state);
}

void GameWorldManager::ReportKills() {
  // The exchange empties the count as it is read, so no kill is reported twice.
  TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::KillEnemy, std::exchange(_killCount, 0));
}

void GameWorldManager::OnUpdate() {
  if (_world) _world->OnUpdate();
}

BattleWorld& CurrentBattle() { return *GameWorldManager::Ins().GetBattleWorld(); }

}  // namespace tarnwick
