/*
 * Shows a pooled effect at a point and takes it back by itself. Play takes an object by name,
 * places it and activates it; being enabled starts its animation, and the completion callback
 * recycles it under EffectName.
 */
#include "battle/skill/monster/bullet_effect_pool.h"

#include "engine/animation/world_skeleton.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

class MonsterBulletEfectController : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("skillAnimationName", skillAnimationName);
    fields("Loop", _loop);
    fields("EffectName", EffectName);
  }

 private:
  void OnEnable() override {
    AnimationState& state = Host().Require<WorldSkeleton>(".")->State();
    state.Set(0, skillAnimationName, _loop);
    // The same object is enabled again on each reuse. Without this removal the handlers would add
    // up, and one completion would recycle it several times.
    state.onComplete.RemoveOwner(this);
    state.onComplete.Add({this, [this] { BulletEffectPool::Instance().Recycle(EffectName, Host()); }});
  }

  std::string skillAnimationName = "attack";
  bool _loop = false;
  std::string EffectName;  // its template's name
};

}  // namespace

REGISTER_COMPONENT(MonsterBulletEfectController);

std::string ExBulletType::GetName(BulletType type) {
  switch (type) {
    case BulletType::NormalBullet: return "NormalEffect";
    case BulletType::LaserBullet: return "LaserBulletEffect";
    case BulletType::GrenadeBullet: return "GrenadeBulletEffect";
    default: return "";
  }
}

void BulletEffectPool::Play(const std::string& name, Vec2 position) {
  const ObjectHandle effect = Take(name);
  effect->SetPosition(position);
  effect->SetActive(true);
}

}  // namespace tarnwick
