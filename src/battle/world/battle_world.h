#pragma once

#include <vector>

#include "battle/grid/grid.h"
#include "battle/world/monster_egg_controller.h"
#include "battle/world/world_base.h"
#include "config/skill_tables.h"

namespace tarnwick {

class ConstrainedCameraEX;
class PlayerEntity;

// A run through one chapter. Each node goes: InitData and OnEnter, the car drives in, monsters come until the
// wave clock runs out or the boss dies, and then it is won once the last of them is dead, or lost with the
// car.
class BattleWorld : public WorldBase {
 public:
  using Skills = std::vector<const cfg::skill::Skill*>;

  // The unlocked cells and the pieces on them, for the next OnEnter.
  void InitData(const GridCells& useGridArrayDatas, std::vector<PlacedEquip> useGridEquipsDatas);
  void OnEnter() override;
  // Clears the battlefield and goes back to the preparation screen.
  void OnEnd() override;
  void GameEnter() override;
  void GameExit() override;
  void OnUpdate() override;

  bool GetIsBattleStart() const override { return m_IsBattleStart; }
  // No more monsters will come in this node.
  bool GetIsGameEnd() const override { return m_IsGameEnd; }
  bool GetIsCarStopMove() const override { return m_IsCarStopMove; }
  // The number of the wave table's row that this node fights.
  int GetWaveNum() const { return waveNum; }
  // Whether this node is the run's last.
  virtual bool IsClearance() const;
  // The car of the running node, or null.
  PlayerEntity* GetPlayerEntity() const;

  void PlayerDead();

  // The car's level within the run. Each new level offers a skill.
  void AddExp(float exp) override;
  float GetExpPercent() const;
  void SetExp(float exp) { m_Exp = exp; }
  int GetExtLevel() const { return m_ExpLevel; }
  void SetExtLevel(int level);

  // The skills chosen in this run, in order. PlayerEntity::AddSkill is what makes one work.
  const Skills& GetSkills() const { return m_AllSkills; }
  void AddSkill(const cfg::skill::Skill& skill);
  Skills TakeSkills() { return std::exchange(m_AllSkills, {}); }

  // For the debug options: win this node now; make this node the `wave`th from the end.
  void SetPassLevelVictory();
  void SetDirectPass(int wave) override;

  bool IsBossComing = false;
  bool IsBossDead = false;

 protected:
  // Starts a spawner for each of the wave's monster groups.
  virtual void GameStart();
  virtual void SaveChapterDataRule(bool isWin);
  virtual void InstanceScene();
  virtual void AdvanceWave() { ++waveNum; }

  void StartSpawners(const cfg::monsterwave::MonsterWave& monsterWave);
  static void BuildScenery(const std::string& path);

  int waveNum = 0;

 private:
  void UpdateSpawning();
  void UpdateWaveClock();
  void UpdateOvertime();
  void UpdateAirMonsterBlockState();
  void UpdateBossPhaseFlyingMonsterChase();
  void CheckGameVectory();
  bool IsAllMonsterDead() const;
  bool IsCarDead() const;
  void ClearMonster();
  void ClearBattlefield();
  static void ClearPool();
  float NeedExp() const;

  Routine StartFollow();
  Routine EndWinFollow();
  Routine EndFollow();
  Routine ReviveFollow();
  void BuildCar();
  void RewardNode();
  void OnReviveAnswer(bool state, int adType);
  void ReviveInPlace();

  std::vector<MonsterEggController> _mec;
  Skills m_AllSkills;
  Handle<ConstrainedCameraEX> m_ConstrainedCamera;
  bool m_IsDeadMode = false;
  float m_CurrentGameTime = 0;
  bool m_IsGameEnd = false;
  bool m_IsCarStopMove = false;
  bool m_IsGMendGame = false;
  bool m_IsBattleStart = false;
  float m_Exp = 0;
  int m_ExpLevel = 1;
  GridCells m_UserGridBgArrayDatas{};
  std::vector<PlacedEquip> m_UseEquipDatas;
};

}  // namespace tarnwick
