#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/entity/battle_types.h"
#include "config/bullet_tables.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class CharacterController;
class Collider;
class WorldSkeleton;
}  // namespace engine

namespace tarnwick {

class BTreeComponent;
class Entity;
class MonsterEntity;
class MonsterEntityObject;
class MoveBase;
class PlayerEntity;
class SkillInfo;
class WeaponBase;

// The half of a combatant that lives in the scene: its rig, its movement, its skills and its weapon. The
// other half, its Entity, holds the numbers.
class CommonEntityObject : public Component {
 public:
  static constexpr const char* SKELETON_ANI_EVENT_START = "attack_event_start";
  static constexpr const char* SKELETON_ANI_EVENT_HIT = "attack_event";
  static constexpr const char* SKELETON_ANI_EVENT_END = "attack_event_end";
  static constexpr const char* SKELETON_ANI_EVENT_EQUIPHIT = "attack_hit";
  static constexpr const char* SKELETON_ANI_Attack = "attack";
  static constexpr const char* SKELETON_ANI_MOVE = "move";
  static constexpr const char* SKELETON_ANI_IDLE = "idle";
  static constexpr const char* SKELETON_ANI_DEAD = "death";
  static constexpr const char* SKELETON_ANI_Chusheng = "in";
  static constexpr const char* SKELETON_ANI_Stand = "stand";
  static constexpr const char* SKELETON_ANI_Xiaoshi = "xiaoshi";

  // The role that an object (a collider's, say) belongs to: on the object itself or the nearest above it.
  static Handle<CommonEntityObject> GetCommandEntityObject(const SceneObject& go) {
    return go.GetInParents<CommonEntityObject>();
  }

  // Looks up the role's parts among its children.
  virtual void Init();
  void InitData(int id, RoleType roleType, Camp camp);
  void InitNeedData(float moveSpeed) { _moveSpeed = moveSpeed; }

  virtual void ChangeState(RoleStateType stateType);
  virtual void OnEntityDestroy() {}
  virtual void RefreshHealthBar(float /*damage*/) {}
  virtual ObjectHandle GetHealthBarNode() const { return {}; }
  // Not for every hit, so that a role under heavy fire blinks rather than stays white.
  void FlashHit();

  // A pooled monster's is that of its latest life.
  const std::shared_ptr<Entity>& entity() const { return _entity; }
  void SetEntity(std::shared_ptr<Entity> entity) { _entity = std::move(entity); }
  // Each is empty if the role is of another kind.
  MonsterEntity* GetMonsterEntity() const;
  PlayerEntity* GetPlayerEntity() const;
  Handle<MonsterEntityObject> GetMonsterEntityObject();

  // For a monster, the id of its row.
  int GetId() const { return _id; }
  Camp GetCamp() const { return _camp; }
  RoleType GetRoleType() const { return _roleType; }
  Handle<WorldSkeleton> getSkeletonAnimation() const { return _skeletonAnimation; }
  Handle<MoveBase> getMove() const { return _moveBase; }
  Handle<WeaponBase> getWeapon() const { return _weapon; }
  Handle<CharacterController> getCharacterController() const { return _controller; }
  Handle<BTreeComponent> getBTreeComponent() const { return _bTreeComponent; }
  void SetBTreeComponent(Handle<BTreeComponent> bTreeComponent) { _bTreeComponent = bTreeComponent; }

  // The skill of the current skill name, if there is one.
  Handle<SkillInfo> GetSkillInfo() const;
  const std::string& getSkillName() const { return _skillName; }
  void SetSkillName(std::string skillName) { _skillName = std::move(skillName); }
  // Makes this the owner of its current skill and starts it.
  Handle<SkillInfo> StartSkill();

  // World units a second, before the movement's own scaling.
  float getMoveSpeed() const { return _moveSpeed; }
  Handle<CommonEntityObject> GetTarget() const { return _target; }
  void SetTarget(Handle<CommonEntityObject> common) { _target = common; }
  // Whether it plays an entrance when it joins the battle.
  bool GetAppeara() const { return _appeara; }
  void SetAppeara(bool ishave) { _appeara = ishave; }

  bool GetParalysisState() const { return _paralysisStates; }
  const cfg::buff::Buff* GetParalyBuff() const { return _paralyBuff; }
  // The paralysis lasts for the row's BuffTime.
  void SetParalysisState(bool state, const cfg::buff::Buff* buff);
  void SetParalyEffect(bool active);

  Vec2 TargetPos;     // where a shooting monster aims
  ObjectHandle Line;  // the thread that some monsters come down on

 protected:
  static constexpr float kFlashInterval = 0.2f;

  // Goes with each flash, and is over before the next.
  virtual void Flinch() {}
  void RegisterSkills(ObjectHandle holder);

  Handle<WorldSkeleton> _skeletonAnimation;
  Handle<Collider> _collider2D;

 private:
  std::shared_ptr<Entity> _entity;
  int _id = 0;
  Camp _camp = Camp::MySelf;
  RoleType _roleType = RoleType::NormalMonster;
  Handle<BTreeComponent> _bTreeComponent;
  std::string _skillName;
  Handle<CommonEntityObject> _target;
  Handle<WeaponBase> _weapon;
  Handle<MoveBase> _moveBase;
  std::map<std::string, Handle<SkillInfo>> skillDict;
  Handle<CharacterController> _controller;
  float _moveSpeed = 0;
  bool _appeara = false;
  bool _paralysisStates = false;
  const cfg::buff::Buff* _paralyBuff = nullptr;
  ObjectHandle _paralyEffect;
  double _nextFlash = 0;
};

// A box on the battlefield, which is only a body.
class BoxEntityObject : public CommonEntityObject {
 public:
  void Init() override;

 private:
  void OnWake() override { Init(); }
};

}  // namespace tarnwick
