#include "battle/skill/monster/bullet_effect_pool.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

class MonsterBulletEfectController : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("skillAnimationName", skillAnimationName);
    fields("Loop", _Loop);
    fields("EffectName", EffectName);
  }

 private:
  void OnEnable() override {
    AnimationState& state = Host().Require<SkeletonAnimation>(".")->State();
    state.SetAnimation(0, skillAnimationName, _Loop);
    state.completed.RemoveOwner(this);
    state.completed.Add({this, [this](const auto&...) { BulletEffectPool::Instance().Recycle(EffectName, Host()); }});
  }

  std::string skillAnimationName = "attack";
  bool _Loop = false;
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
