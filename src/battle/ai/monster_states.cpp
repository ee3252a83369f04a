/*
 * Carries out what a monster does in each state, through its view object. Entering a state starts
 * an animation, a movement or a skill, and the frame updates watch for its end or for paralysis.
 * Death differs: it ignores paralysis, and either the animation's end or a time limit takes the
 * monster out of the battle.
 */
#include "battle/ai/monster_states.h"

#include "battle/entity/entity.h"
#include "battle/movement/move_base.h"
#include "battle/skill/skill_info.h"
#include "battle/skill/weapon_base.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/animation/tween.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/skeleton_animation_tools.h"
#include "shell/audio_manager.h"

namespace tarnwick {
namespace {

constexpr int kTrack = MonsterEntityObject::kTrack;
// The rest plays on a track of its own, which is why DeadState clears the tracks before the death
// plays.
constexpr int kRestTrack = 1;
constexpr double kLongestDeath = 5;

// The thread that a monster comes down on.
constexpr float kLineStart = 35.63f;
constexpr float kLineEnd = 30.88f;
constexpr float kLineTime = 1.8f;

}  // namespace

void StateBase::OnUpdate() {
  // States that override OnUpdate must call this themselves or they can't be broken off.
  // ParalysisState doesn't, as it would only ask for itself again.
  if (Role().GetParalysisState()) Role().ChangeState(RoleStateType::Paralysis);
}

void AppearaState::OnEnter() {
  // A monster without an entrance goes straight to idle, so the task that asked for this state
  // finds it over at its first tick.
  if (!Role().GetAppeara()) return Role().ChangeState(RoleStateType::Idle);
  PlayUntilComplete(kTrack, CommonEntityObject::SKELETON_ANI_Chusheng, false, RoleStateType::Idle);
  SceneObject_Extension::SetLayer(Role().Host(), "Monster");
  if (const ObjectHandle line = Role().Line) {
    line->SetLocalPosition({0, kLineStart});
    // Comes down 35.63 - 30.88 = 4.75 units in 1.8 seconds.
    TweenLocalY(line, kLineEnd, kLineTime);
  }
}

// A monster whose template lacks its movement, which its Init reports, stands where it is.
void MoveState::OnEnter() {
  const auto move = Role().getMove();
  if (!move) return;
  move->SetCommonEntityObject(Role());
  move->Enter();
}

void MoveState::OnExit() {
  if (const auto move = Role().getMove()) move->Exit();
}

void SkillState::OnEnter() {
  if (Role().IsAlive()) Role().StartSkill();
}

void DelayState::OnEnter() {
  _timer = 0;
  if (CanPlay(CommonEntityObject::SKELETON_ANI_Stand))
    Animation().Set(kRestTrack, CommonEntityObject::SKELETON_ANI_Stand, false);
}

void DelayState::OnUpdate() {
  // Paralysis comes first: the rest is dropped, and the next one starts again from zero in
  // OnEnter.
  if (Role().GetParalysisState()) return StateBase::OnUpdate();
  _timer += Time::Delta();
  if (_timer >= Role().Row().AtkInterval) Role().ChangeState(RoleStateType::Idle);
}

void ParalysisState::OnEnter() {
  tiems = 0;
  // Only the walk is stopped; another animation on the track plays on.
  if (HasSkeleton() && Animation().NameOn(kTrack) == CommonEntityObject::SKELETON_ANI_MOVE)
    Animation().SetEmpty(kTrack);
}

void ParalysisState::OnUpdate() {
  tiems += Time::Delta();
  const auto* buff = Role().GetParalyBuff();
  // Ends when the flag is cleared from outside, when there is no buff to give a duration, or when
  // the buff's time is over. The buff is tested before its time is read.
  if (!Role().GetParalysisState() || !buff || tiems > buff->BuffTime) Role().ChangeState(RoleStateType::Idle);
}

void DeadState::OnEnter() {
  currentTime = Time::Now();
  isCheckDead = true;
  const auto& monster = Role().Row();
  BattleWorld& world = CurrentBattle();
  // Experience is paid only while the game is running; the kill is counted below in either case.
  if (world.GetGameStart()) world.AddExp(static_cast<float>(monster.DropExp));
  if (Role().isBoss) world.IsBossDead = true;
  Role().SetColliderOpen(false);
  Role().SetParalysisState(false, nullptr);
  AudioManager::Ins().PlayEffect(monster.DeadAudio);
  // The rest's end on its own track would otherwise be taken for the end of the death. Without a death to
  // play, the monster goes when its time is up.
  if (HasSkeleton()) Animation().ClearTracks();
  // Remove is called when the death has played. OnUpdate calls it after five seconds if that end
  // doesn't come.
  SkeletonAnimationTools::Play(Role().getSkeletonAnimation(), kTrack, CommonEntityObject::SKELETON_ANI_DEAD,
                               "", false, {this, &DeadState::Remove}, {}, 1);
  GameWorldManager::Ins().SetIncreaseKillCount();
}

void DeadState::OnUpdate() {
  if (Time::Now() - currentTime > kLongestDeath) Remove();
}

void DeadState::Remove() {
  // Both the animation's end and the time limit may arrive here. The first clears the flag and
  // goes on; a later one returns, so the monster is removed once.
  if (!std::exchange(isCheckDead, false)) return;
  if (const auto weapon = Role().getWeapon()) weapon->Host().SetActive(false);
  CurrentBattle().RemoveMonster(Role().entity()->GetId());
}

}  // namespace tarnwick
