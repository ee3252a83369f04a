/*
 * Runs a node from entry to clean-up. While m_IsBattleStart holds, OnUpdate lets the spawners work
 * and advances the wave clock; once m_IsGameEnd is set it counts overtime instead and looks for a
 * win. A win goes out through CheckGameVectory and a defeat through PlayerDead, and both start a
 * timed routine. OnEnd and GameExit share ClearBattlefield, but OnEnd keeps the run's experience
 * and skills, while GameExit resets them.
 */
#include "battle/world/battle_world.h"

#include <algorithm>

#include "battle/entity/monster_entity.h"
#include "battle/entity/player_entity.h"
#include "battle/skill/monster/bullet_effect_pool.h"
#include "battle/skill/monster/bullet_pool.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/monster_pool_controller.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_screens.h"
#include "battle/world/car_generate.h"
#include "battle/world/entity_spawn_factory.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "engine/scene/template.h"
#include "framework/event_manager.h"
#include "framework/messages/event_name_define.h"
#include "shell/audio_manager.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

// Counted from the end of the wave clock: the car pulls up, and in the end the node is lost.
constexpr float kStopAfter = 3;
constexpr float kLongestOvertime = 60;
// A flyer this close ahead holds the car up.
constexpr float kBlockingDistance = 2;
constexpr float kSceneryX = -10;

GameWorldManager& Run() { return GameWorldManager::Ins(); }

}  // namespace

// Rows count on from the chapter's first: with WaveId 11, node 1 fights row 11 and node 3 row 13.
void BattleWorld::GameEnter() { waveNum = Run().GetChapter().WaveId + Run().GetLevelNode() - 1; }

void BattleWorld::GameExit() {
  WorldBase::GameExit();
  StopRoutines(this);
  ClearBattlefield();
  m_Exp = 0;
  m_ExpLevel = 1;
  waveNum = 0;
  m_AllSkills.clear();
  Run().SetCoin(0);
  Run().BackToHome();
}

void BattleWorld::InitData(const GridCells& useGridArrayDatas, std::vector<PlacedEquip> useGridEquipsDatas) {
  m_UserGridBgArrayDatas = useGridArrayDatas;
  m_UseEquipDatas = std::move(useGridEquipsDatas);
}

void BattleWorld::OnEnter() {
  m_IsDeadMode = m_IsGameEnd = m_IsCarStopMove = m_IsGMendGame = false;
  m_CurrentGameTime = 0;
  // The wave clock runs from here on, so the loading and the drive-in of StartFollow count towards
  // the node's time.
  m_IsBattleStart = true;
  AudioManager::Ins().SetEffectAudioVolume(1);
  StartRoutine(this, StartFollow());
}

void BattleWorld::OnEnd() {
  WorldBase::OnEnd();
  LevelProgressHub::Ins().LevelProgressData().SetExpVal(m_Exp);
  // Health and shield have to be handed to the run before ClearBattlefield, further down, clears
  // the entities.
  if (const PlayerEntity* car = GetPlayerEntity()) {
    Run().SetHealthVal(car->GetHP(), car->GetMaxHP());
    Run().SetShieldVal(car->GetShield());
  }
  EventManager::Ins().SendEvent(EventNameDefine::REFRESHTOPDATA, RefreshTopDataEventMessage());
  EventManager::Ins().SendEvent(EventNameDefine::TOGGLETOPUIHEALTHBAR,
                                ToggleTopUIHealthBarStateEventMessage(true));
  ClearBattlefield();
  Screens().ShowPreparation();
  AudioManager::Ins().SetEffectAudioVolume(0);
}

void BattleWorld::ClearBattlefield() {
  m_IsBattleStart = IsBossComing = IsBossDead = false;
  m_IsGameEnd = true;
  SetGameStart(false);
  _mec.clear();
  EntityMgr& entities = EntitySpawnFactory::Instance().GetEntityMgr();
  entities.ChangeToIdle();
  entities.ClearSceneObj();
  monsterList.clear();
  ClearPool();
  Time::SetScale(1);
}

void BattleWorld::ClearPool() {
  Screens().ClearDamageNumbers();
  BulletEffectPool::Instance().ClearPool();
  BulletPool::Instance().ClearPool();
  MonsterPoolController::Instance().ClearPool();
  if (const auto stage = CarGenerate::Instance()) {
    for (const ObjectHandle projectile : stage->BulletParent->Children()) projectile->Destroy();
  }
}

PlayerEntity* BattleWorld::GetPlayerEntity() const {
  return _playerObj ? _playerObj->GetPlayerEntity() : nullptr;
}

bool BattleWorld::IsCarDead() const { return m_IsDeadMode || !_playerObj || GetPlayerEntity()->IsDead; }

void BattleWorld::OnUpdate() {
  if (m_IsBattleStart) {
    // Death stops the spawners but not the wave clock, which is still updated while a revive is
    // pending.
    if (!m_IsDeadMode && !m_IsGameEnd) UpdateSpawning();
    m_IsGameEnd ? UpdateOvertime() : UpdateWaveClock();
  }
  if (PlayerEntity* car = GetPlayerEntity()) car->Tick(Time::Delta());
}

void BattleWorld::UpdateSpawning() {
  for (MonsterEggController& spawner : _mec) spawner.Update();
  UpdateAirMonsterBlockState();
  UpdateBossPhaseFlyingMonsterChase();
}

// The clock stands still from a boss's arrival; only the boss's death ends such a wave.
void BattleWorld::UpdateWaveClock() {
  if (!IsBossComing) m_CurrentGameTime += Time::Delta();
  m_IsGameEnd = IsBossComing ? IsBossDead : m_CurrentGameTime > Run().GetGameTime();
}

// Overtime can start below zero, because a boss freezes the clock. With a game time of 90 and a
// boss arriving at 80, it starts at -10 when the boss dies, so the car pulls up 13 seconds later,
// not 3.
void BattleWorld::UpdateOvertime() {
  m_CurrentGameTime += Time::Delta();
  const float overtime = m_CurrentGameTime - Run().GetGameTime();
  if (overtime > kStopAfter) m_IsCarStopMove = true;
  if (overtime > kLongestOvertime) {
    // This must come before m_IsBattleStart is cleared, since PlayerDead returns at once when no
    // battle is running. It also sets m_IsDeadMode, which keeps the check below from granting a
    // win.
    PlayerDead();
    m_IsBattleStart = false;
  }
  CheckGameVectory();
}

// Decided afresh on each call, so the car drives on once the flyer is dead. With the car at x =
// -3, a living flyer at -1 or anywhere further left holds it up.
void BattleWorld::UpdateAirMonsterBlockState() {
  m_IsCarStopMove =
      _playerObj && std::ranges::any_of(monsterList, [this](const auto& monster) {
        return monster->IsAlive() && monster->Row().MoveType == kFlies &&
               monster->Host().Position().x <= _playerObj->Host().Position().x + kBlockingDistance;
      });
}

void BattleWorld::UpdateBossPhaseFlyingMonsterChase() {
  if (!IsBossComing || !_playerObj) return;
  const float carX = _playerObj->Host().Position().x;
  for (const auto& monster : Monsters(monsterList)) {
    if (monster->ShouldChasePlayerInBossPhase(carX)) monster->ForceMoveToPlayer(_playerObj);
  }
}

bool BattleWorld::IsAllMonsterDead() const {
  return m_IsGMendGame ||
         std::ranges::none_of(monsterList, [](const auto& monster) { return monster->IsAlive(); });
}

void BattleWorld::CheckGameVectory() {
  // While the car lies dead the node stays open, so that a revive in place can still finish it.
  if (!IsAllMonsterDead() || IsCarDead()) return;
  // Keeps OnUpdate from coming back here and starting EndWinFollow a second time.
  m_IsBattleStart = false;
  Run().SetVictory(true);
  StartRoutine(this, EndWinFollow());
}

// Further calls are ignored until a revive in place or the next OnEnter clears m_IsDeadMode. On
// the first node no revive is offered, even if the run still has one.
void BattleWorld::PlayerDead() {
  if (m_IsDeadMode || !m_IsBattleStart) return;
  m_IsDeadMode = true;
  const bool canRevive = Run().GetReviveState() && Run().GetLevelNode() > 1;
  StartRoutine(this, canRevive ? ReviveFollow() : EndFollow());
}

bool BattleWorld::IsClearance() const {
  return waveNum >= Run().GetChapter().WaveId + Run().GetChapter().WaveNum - 1;
}

void BattleWorld::GameStart() {
  // Waves count from 1 and the list from 0, so wave 1 reads entry 0. A number of zero or less
  // starts no spawner.
  if (waveNum <= 0) return;
  StartSpawners(AllTabs().TbMonsterWave.DataList.at(waveNum - 1));
  LogInfo(Format("游戏开始，波次:{0}", waveNum));
}

void BattleWorld::StartSpawners(const cfg::monsterwave::MonsterWave& monsterWave) {
  _mec.clear();
  for (int i = 0; i < monsterWave.Count; ++i) {
    _mec.emplace_back(monsterWave, AllTabs().TbMonsterGroup.Get(monsterWave.StartIndex + i));
  }
}

void BattleWorld::InstanceScene() { BuildScenery(Run().GetChapter().Path); }

void BattleWorld::BuildScenery(const std::string& path) {
  const ObjectHandle root = CarGenerate::Instance()->SenceRoot;
  // Loaded while the old scenery still holds the pictures, which the next node usually needs again.
  const TemplatePtr scenery = ResManager::Ins().RequireAsset<Template>("Prefab/SenceObj/" + path);
  for (const ObjectHandle old : root->Children()) old->Destroy();
  const ObjectHandle built = scenery->Instantiate(root);
  built->SetLocalPosition({kSceneryX, built->LocalPosition().y});
}

// A lost node does not count, so waveNum itself steps back to the last one won: losing wave 13 is
// judged as 12 and earns no box that needs 13. The boxes are tested from the highest threshold
// down.
void BattleWorld::SaveChapterDataRule(bool isWin) {
  const int unfinished = isWin ? 0 : 1;
  const cfg::chapter::Chapter& chapter = Run().GetChapter();
  waveNum -= unfinished;
  const int box = waveNum >= chapter.BoxWave3   ? 3
                  : waveNum >= chapter.BoxWave2 ? 2
                  : waveNum >= chapter.BoxWave1 ? 1
                                                : 0;
  if (box > 0) LevelHub::Ins().SetPassNode(chapter.ID, box);
  LevelHub::Ins().SetWave(Run().GetLevel(), Run().GetLevelNode() - unfinished);
}

float BattleWorld::NeedExp() const {
  return static_cast<float>(AllTabs().TbCarLevel.Get(m_ExpLevel).NeedExp);
}

float BattleWorld::GetExpPercent() const { return NeedExp() > 0 ? m_Exp / NeedExp() : 0; }

void BattleWorld::SetExtLevel(int level) {
  m_ExpLevel = std::clamp(level, 1, static_cast<int>(AllTabs().TbCarLevel.DataList.size()));
}

// A level needs more than NeedExp, and the surplus is dropped: with 100 needed, 90 plus 30 gives
// one level and leaves 0, while 90 plus 10 gives none yet. With ten rows in the table, level 9 is
// the last reached this way, and from there the experience stops at NeedExp.
void BattleWorld::AddExp(float exp) {
  m_Exp += exp;
  if (m_ExpLevel + 1 >= std::ssize(AllTabs().TbCarLevel.DataList)) {
    m_Exp = std::min(m_Exp, NeedExp());
  } else if (m_Exp > NeedExp() && m_IsBattleStart) {
    Screens().ShowSkillChoice();
    LevelProgressHub::Ins().LevelProgressData().SetExpLevel(++m_ExpLevel);
    m_Exp = 0;
  }
}

void BattleWorld::AddSkill(const cfg::skill::Skill& skill) {
  m_AllSkills.push_back(&skill);
  std::vector<int> ids;
  for (const auto* chosen : m_AllSkills) ids.push_back(chosen->ID);
  LevelProgressHub::Ins().LevelProgressData().SetSkills(std::move(ids));
}

void BattleWorld::SetPassLevelVictory() {
  m_IsGameEnd = m_IsGMendGame = true;
  // Puts overtime at zero, so the next OnUpdate finds the wave over and m_IsGMendGame lets
  // CheckGameVectory pass.
  m_CurrentGameTime = Run().GetGameTime();
  ClearMonster();
}

// The loop ends only because RemoveMonster is relied on to shorten monsterList.
void BattleWorld::ClearMonster() {
  while (!monsterList.empty()) RemoveMonster(monsterList.back()->entity()->GetId());
}

// With WaveId 11 and WaveNum 10, a `wave` of 1 gives row 20, the last, and 2 gives row 19.
void BattleWorld::SetDirectPass(int wave) {
  waveNum = Run().GetChapter().WaveId + Run().GetChapter().WaveNum - wave;
}

}  // namespace tarnwick
