/*
 * Keeps a list of the monster colliders inside an area and strikes them all whenever a timer
 * reaches the piece's hit interval. Enter and exit events maintain the list, and the update reads
 * it.
 */
#include "battle/skill/equip_skill.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// The area of a beam or a flame. It hits all the monsters inside it together, at its piece's beat.
class BeatTrigger : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override { fields("skillAttack", skillAttack); }

  void OnTriggerEnter(Collider& other) override {
    // A repeated enter adds nothing, so a collider is struck once a beat.
    const bool isNew = std::ranges::count(colliders, ColliderHandle(other)) == 0;
    if (isNew && other.Host().layer == LayerNamed("Monster")) colliders.push_back(other);
  }
  void OnTriggerExit(Collider& other) override { std::erase(colliders, ColliderHandle(other)); }

 private:
  void OnUpdate() override {
    const auto piece = skillAttack->EquipObject();
    if (colliders.empty() || !piece) return;
    const EquipEntity& stats = *piece->GetEntity();
    timer += Time::Delta();
    // The bonus shortens the interval: a cooldown of 3 with a bonus that Percent turns into 0.5
    // gives 3 / 1.5 = 2.
    if (timer < stats.GetBulletHitCd() / (Percent(stats.GetCDAdd()) + 1)) return;
    timer = 0;
    // Walks a copy, so that an exit event raised by a strike cannot upset the loop.
    for (const ColliderHandle collider : std::vector(colliders)) {
      if (collider) Strike(*collider, *piece);
    }
  }

  void Strike(const Collider& collider, EquipEntityObject& piece) const {
    const auto monster = collider.Host().GetInParents<MonsterEntityObject>();
    if (monster && monster->IsAlive())
      skillAttack->OnAttack(*monster, piece, nullptr, monster->HitPoint()->Position());
  }

  Handle<EquipSkill> skillAttack;
  // Its value is kept when the area empties, so the next monster waits only for the rest of the
  // beat.
  float timer = 0;  // runs only while a monster is inside
  std::vector<ColliderHandle> colliders;
};

class LaserCannonTrigger final : public BeatTrigger {};
class FlameTrigger final : public BeatTrigger {};

}  // namespace

REGISTER_COMPONENT(LaserCannonTrigger);
REGISTER_COMPONENT(FlameTrigger);

}  // namespace tarnwick
