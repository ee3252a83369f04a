#include "battle/skill/skill_info.h"
#include "battle/skill/weapon_base.h"
#include "battle/view/common_entity_object.h"

namespace tarnwick {
namespace {

// For a car with a weapon of its own to touch monsters with: keeps it out, and lets it hit again and again.
class CarSkillAttack final : public SkillInfo {
 public:
  void SkillStart() override {
    SkillInfo::SkillStart();
    _weapon = _commonEntityObject->getWeapon();
    _weapon->Host().SetActive(true);
    _weapon->Arm(*this);
    _weapon->Reset();
  }

 private:
  static constexpr double attackInterval = 0.3;

  void Tick() override {
    if (Time::Now() - currTime <= attackInterval) return;
    currTime = Time::Now();
    _weapon->Reset();
  }

  double currTime = 0;
  Handle<WeaponBase> _weapon;
};

}  // namespace

REGISTER_COMPONENT(CarSkillAttack);

}  // namespace tarnwick
