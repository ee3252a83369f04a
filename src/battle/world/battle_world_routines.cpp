// The timed sequences of a node: its start, its win, its defeat and the revive.

#include "battle/entity/player_entity.h"
#include "battle/view/constrained_camera.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_screens.h"
#include "battle/world/battle_world.h"
#include "battle/world/car_generate.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "framework/event_manager.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/game_battle_view_define.h"
#include "shell/res_define.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr double kPauseBeforeDriveIn = 0.5;
constexpr double kPauseBeforeCheer = 0.5;
constexpr double kDriveOffTime = 2.5;
constexpr double kCurtainTime = 1;
constexpr double kWreckTime = 1.5;
constexpr int kCloseCurtain = 1;
constexpr int kReviveInPlace = 0;

}  // namespace

// The wait for the end of the frame gives the loading screen a frame to show in. From there to
// ShowFight nothing waits, so scenery and car are built in one go.
Routine BattleWorld::StartFollow() {
  Screens().ShowLoading();
  co_await EndOfFrame();
  Screens().HideLoading();
  InstanceScene();
  GameWorldManager::Ins().SetVictory(false);
  GameWorldManager::Ins().SetIsReviveBackToPackage(false);
  EventManager::Ins().SendEvent(EventNameDefine::TOGGLETOPUIHEALTHBAR,
                                ToggleTopUIHealthBarStateEventMessage(false));
  BuildCar();
  Screens().ShowFight();
  co_await WaitSeconds(kPauseBeforeDriveIn);

  _playerObj->ChangeState(RoleStateType::Appeara);
  co_await WaitSeconds(PlayerEntityObject::kDriveInTime);

  // BuildCar switched the camera off, and it stays off until the time for the drive-in has passed.
  if (m_ConstrainedCamera) m_ConstrainedCamera->SetEnabled(true);
  GameBattleViewDefine::ShowActionBegins::SendEventMessage();
  CarGenerate::Instance()->ChangeEquipState(RoleStateType::Skill);
  GameStart();
  SetGameStart(true);
  LevelProgressHub::Ins().IsRecoveryGame = false;
}

// The camera is put back at x = 0 before the car is created, because the car's waiting place is
// measured from the left edge of the camera's view. It is disabled first, so that it does not
// follow meanwhile.
void BattleWorld::BuildCar() {
  CarGenerate& stage = *CarGenerate::Instance();
  m_ConstrainedCamera = stage.FollowCamera();
  m_ConstrainedCamera->SetEnabled(false);
  m_ConstrainedCamera->Host().SetPosition({0, m_ConstrainedCamera->min.y});
  stage.Init(m_UserGridBgArrayDatas, m_UseEquipDatas);
  stage.Create(ResNameDefine::GetTank(GarageHub::Ins().GetCurrPlayCarID()));
}

Routine BattleWorld::EndWinFollow() {
  co_await WaitSeconds(kPauseBeforeCheer);
  // The car may have died or gone during the pause, so this is tested again after each of the two
  // longer waits.
  if (IsCarDead()) co_return;
  GameBattleViewDefine::SaveBattleData::SendEventMessage();
  GameBattleViewDefine::ShowRegionThrough::SendEventMessage();
  m_IsCarStopMove = IsBossComing = false;
  if (m_ConstrainedCamera) m_ConstrainedCamera->SetEnabled(false);

  co_await WaitSeconds(kDriveOffTime);
  if (IsCarDead()) co_return;
  if (IsClearance()) {
    SaveChapterDataRule(true);
    Screens().ShowSettlement();
  } else {
    EventManager::Ins().SendEvent(EventNameDefine::CROSSSTAGE, CrossStageEventMessage(kCloseCurtain));
    co_await WaitSeconds(kCurtainTime);
    // Has to precede OnEnd, because the coins are read from the car's entity, and OnEnd clears the
    // entities.
    RewardNode();
    OnEnd();
  }
  // Comes last, since both the saving and the reward above still need the number of the wave just
  // won.
  AdvanceWave();
}

void BattleWorld::RewardNode() {
  GameWorldManager& run = GameWorldManager::Ins();
  run.ReportKills();
  const auto* wave = AllTabs().TbMonsterWave.GetOrDefault(waveNum);
  run.AddCoin(GetPlayerEntity()->GetTurnAddCoin() + (wave ? wave->CoinAdd : 0));
  run.AddLevelNode();
}

Routine BattleWorld::EndFollow() {
  co_await WaitSeconds(kWreckTime);
  Screens().ShowSettlement();
  SaveChapterDataRule(false);
}

Routine BattleWorld::ReviveFollow() {
  co_await WaitSeconds(kWreckTime);
  Screens().ShowRevive({this, &BattleWorld::OnReviveAnswer});
}

void BattleWorld::OnReviveAnswer(bool state, int adType) {
  if (!_playerObj) return;  // the battle was left while a video played
  if (!state) {
    StartRoutine(this, EndFollow());
    return;
  }
  // The revive is used up here, so the next death leads PlayerDead to EndFollow.
  GameWorldManager::Ins().SetReviveState(false);
  // Done before the ways part, so that OnEnd stores the restored health for the next node.
  GetPlayerEntity()->RestoreHP();
  if (adType == kReviveInPlace) return ReviveInPlace();
  GameWorldManager::Ins().SetIsReviveBackToPackage(true);
  OnEnd();
}

// IsCarDead looks at both the entity's IsDead and m_IsDeadMode, so both are cleared before the
// closing check, which wins the node at once if no monster is left alive.
void BattleWorld::ReviveInPlace() {
  _playerObj->ChangeState(RoleStateType::Move);
  GetPlayerEntity()->IsDead = false;
  CarGenerate::Instance()->ChangeEquipState(RoleStateType::Skill);
  m_IsDeadMode = false;
  if (!m_IsBattleStart) {  // it was the overtime that ended the node: grant it anew
    m_IsBattleStart = true;
    // Overtime starts again from zero, which gives the player the full 60 seconds.
    m_CurrentGameTime = GameWorldManager::Ins().GetGameTime();
  }
  CheckGameVectory();
}

}  // namespace tarnwick
