#pragma once

#include "config/chapter_tables.h"
#include "engine/core/module.h"
#include "engine/scene/scene_object.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

class BattleWorld;
class EndlessWorld;
class WorldBase;

// The battle's front door: it owns the current world and holds what a run carries from node to node.
class GameWorldManager : public ModuleSingleton<GameWorldManager> {
 public:
  GameWorldManager();
  ~GameWorldManager() override;

  // A run begins with InitWorld and then one of the two levels.
  void InitWorld(GameMode mode);
  // Resumes the saved run if that was asked for and the saved run is of this chapter.
  void SetLevel(int level);
  void SetEndlessLevel(int level);
  void BackToHome() { isGameing = false; }
  bool IsGameing() const { return isGameing; }

  Handle<WorldBase> GetCurrWorld() const;
  Handle<BattleWorld> GetBattleWorld() const;
  Handle<EndlessWorld> GetEndlessWorld() const;

  GameMode Mode() const { return _mode; }
  bool IsEndlessMode() const { return _mode == GameMode::Endless; }
  int GetLevel() const { return _level; }
  // Each throws unless a run of its mode has begun.
  const cfg::chapter::Chapter& GetChapter() const;
  const cfg::levelendless::LevelEndless& GetLevelEndless() const;

  // Nodes count from 1.
  int GetLevelNode() const { return _level_node; }
  int GetLevelNodeAll() const { return _level_node_all; }
  void AddLevelNode();
  // How long each node's monsters keep coming, in seconds.
  float GetGameTime() const { return gameTime; }

  int GetCoin() const { return _coin; }
  void SetCoin(int coin);
  void AddCoin(int coin);
  static int GetAdCoin();

  // The car's full health as the preparation screen worked it out, and how it came out of the last node.
  float GetCarInitHp() const { return _carInitHP; }
  void SetCarInitHP(float val) { _carInitHP = val; }
  void SetHealthVal(float healthVal, float maxHealthVal);
  void SetShieldVal(float shieldVal);
  // Saves the health lost and gives it as a negative number.
  float GetReduceHealthVal() const;
  void SetRecoveryReduceHealthVal();

  // Whether the run's one revive is still to be had.
  bool GetReviveState() const { return _reviveState; }
  void SetReviveState(bool state);
  bool GetIsReviveBackToPackage() const { return _isReviveBackToPackage; }
  void SetIsReviveBackToPackage(bool value) { _isReviveBackToPackage = value; }
  bool GetVectory() const { return m_IsVictory; }
  void SetVictory(bool isVictory) { m_IsVictory = isVictory; }

  // The kills that the tasks have not been told of yet.
  int KillCount() const { return _killCount; }
  void SetIncreaseKillCount() { ++_killCount; }
  void ReportKills();

  // The car is driving on or off the preparation screen, which takes no drags meanwhile.
  bool isCarAnim = false;

 private:
  void OnUpdate() override;
  void BeginRun(int level);
  void SetLevelNode(int node);

  Owned<WorldBase> _world;
  GameMode _mode{};
  int _level = 0;
  int _level_node = 1;
  int _coin = 0;
  int _level_node_all = 10;
  float _healthVal = 0;
  float _reduceHealthVal = 0;
  float _shieldVal = 0;
  float _carInitHP = 0;
  const cfg::chapter::Chapter* _chapter = nullptr;
  const cfg::levelendless::LevelEndless* _levelEndless = nullptr;
  bool m_IsVictory = false;
  float gameTime = 10;
  bool isGameing = false;
  bool _reviveState = true;
  bool _isReviveBackToPackage = false;
  int _killCount = 0;
};

// The world of the run in progress. Throws before the first run.
BattleWorld& CurrentBattle();

}  // namespace tarnwick
