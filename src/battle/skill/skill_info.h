#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class CommonEntityObject;
class WeaponBase;

// An attack of a monster, a piece or the car. It sits on the role's child "Skill", is started and ended by
// the role's states, and turns the hits that its weapons report into damage.
class SkillInfo : public Component {
 public:
  void SetCommonEntityObject(Handle<CommonEntityObject> obj) { _commonEntityObject = obj; }
  Handle<CommonEntityObject> GetEntityObject() const { return _commonEntityObject; }

  virtual void SkillStart() { m_IsSkillRunning = true; }
  // Also hands a monster back to its tree, or removes it if it was only waiting for its attack to end.
  virtual void SkillExit();
  // Ends it without telling anyone, because its owner has gone back to the pool.
  virtual void Abandon() { m_IsSkillRunning = false; }
  bool IsRunning() const { return m_IsSkillRunning; }

  // `kWeapon` is null for an attack without a projectile.
  virtual void OnAttack(CommonEntityObject& /*kBeatenObject*/, CommonEntityObject& /*kAttackerObject*/,
                        WeaponBase* /*kWeapon*/, Vec2 /*collisionPoint*/) {}

  void Describe(Fields& fields) override;
  void OnUpdate() override {
    if (m_IsSkillRunning) Tick();
  }

  // What the role knows it by; for a piece also the name of its attack animation.
  std::string skillName = "attack";
  bool CanRotation = false;  // its shots spin

 protected:
  virtual void Tick() {}

  Handle<CommonEntityObject> _commonEntityObject;
  bool m_IsSkillRunning = false;
};

}  // namespace tarnwick
