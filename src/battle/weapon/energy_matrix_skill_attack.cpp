#include "battle/skill/bullet_manager.h"
#include "battle/skill/equip_skill.h"
#include "battle/weapon/pitching_machine_weapon.h"
#include "battle/world/car_generate.h"
#include "config/equip_type.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "framework/skeleton_animation_tools.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kSplitSkill = 111201;
constexpr int kBoostSkill = 111203;
constexpr int kFurtherSplitsSkill = 111204;
constexpr int kPhysicalAttack = 1;
constexpr size_t kMostSplits = 3;
constexpr float kSplitAngle = 10;
constexpr float kSplitReach = 2;  // times the shot's own direction
constexpr int kSplitDelayFrames = 2;
constexpr const char* splitPosPoolName = "SplitPos";

bool CanSplit(int kind) {
  using cfg::EquipType;
  return kind == EquipType::gun || kind == EquipType::bubing || kind == EquipType::toushiji ||
         kind == EquipType::zhongpao || kind == EquipType::xuanzhuanfeidun;
}

// The energy matrix. It does not shoot; with skills, it strengthens and splits the shots that pass through
// it.
class EnergyMatrixSkillAttack final : public EquipSkill, public ContactListener {
 public:
  EnergyMatrixSkillAttack() : EquipSkill({}) {}

  void SkillStart() override {
    EquipSkill::SkillStart();
    SkeletonAnimationTools::Play(equipAnim, skillName, 0, true);
    _additionValue = WeaponValueOf(AllTabs().TbSkill.Get(kBoostSkill));
  }

  void SkillExit() override {
    EquipSkill::SkillExit();
    if (_marker) _marker->Destroy();
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.Host().tag != "WeaponBullet") return;
    const auto shot = other.Host().GetInParents<Projectile>();
    if (!shot || !shot->equipEntityObject) return;
    const EquipEntityObject& triggerEquip = *shot->equipEntityObject;
    if (triggerEquip.WeaponID() == cfg::EquipType::huojian) return;
    if (triggerEquip.GetEntity()->Row().AtkType != kPhysicalAttack) return;
    if (_isHave111203) shot->EnergyMatrixATKAddition = _additionValue;
    if (_isHave111201) ReadySplit(*shot);
  }

 private:
  void Tick() override {
    _isHave111201 = _isHave111201 || ChosenSkill(kSplitSkill);
    _isHave111203 = _isHave111203 || ChosenSkill(kBoostSkill);
    _isHave111204 = _isHave111204 || ChosenSkill(kFurtherSplitsSkill);
  }

  // A shot and its offspring remember the matrices that split them, and none of those does so again.
  void ReadySplit(Projectile& shot) {
    std::vector<int>& passed = shot.EnergyEEOIDList;
    if (passed.size() >= (_isHave111204 ? kMostSplits : 1)) return;
    if (std::ranges::count(passed, equipEntityObject->iId) > 0) return;
    passed.push_back(equipEntityObject->iId);
    if (CanSplit(shot.equipEntityObject->WeaponID())) StartRoutine(this, Split(shot, shot.Flight()));
  }

  // The ways are settled at the touch; the new shots leave a little later, from where the shot is then.
  Routine Split(Handle<Projectile> shot, int flight) {
    const Vec2 heading = shot->direction;
    const auto ball = shot.As<PitchingMachineWeapon>();
    const Vec2 fall = ball ? FallOf(*ball) : Vec2{};
    co_await WaitFrames(kSplitDelayFrames);
    if (!shot || !shot->IsOnFlight(flight)) co_return;
    if (ball) {
      SplitOff(*ball, fall, ball->rb->velocity.y);
    } else {
      for (const float angle : {kSplitAngle, -kSplitAngle})
        SplitOff(*shot, Rotated(heading, angle) * kSplitReach, 0);
    }
  }

  // The way the ball's own gravity pulls it; none for a ball that nothing pulls.
  static Vec2 FallOf(const PitchingMachineWeapon& ball) {
    constexpr float kNoPull = 0.00001f;
    const Vec2 pull = ball.rb->gravityScale * Physics().gravity;
    return Length(pull) > kNoPull ? pull / Length(pull) : Vec2{};
  }

  void SplitOff(const Projectile& shot, Vec2 direction, float velocityY) {
    CreateItemData request = shot.ItemData;
    request.startPos = shot.Host();
    request.targetPos = MarkerAt(shot.Host().Position() + direction);
    request.isCreateByEnergyMatrix = true;
    request.EnergyMatrixIDList = shot.EnergyEEOIDList;
    request.PitchingMachineVelocityY = velocityY;
    BulletManager::Instance().CreateBullet(request);
  }

  // A split shot reads its target once, as it is launched, so one marker serves them all.
  ObjectHandle MarkerAt(Vec2 position) {
    if (!_marker) _marker = WeaponPools::Instantiate(Format("Prefab/Bullet/{0}", splitPosPoolName), Host());
    _marker->SetPosition(position);
    return _marker;
  }

  bool _isHave111201 = false;
  bool _isHave111203 = false;
  bool _isHave111204 = false;
  float _additionValue = 0;
  ObjectHandle _marker;
};

}  // namespace

REGISTER_COMPONENT(EnergyMatrixSkillAttack);

}  // namespace tarnwick
