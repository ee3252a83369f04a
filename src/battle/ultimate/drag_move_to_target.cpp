#include "battle/ultimate/drag_move_to_target.h"

#include "battle/skill/monster/monster_weapons.h"
#include "battle/view/monster_entity_object.h"

namespace tarnwick {
namespace {

constexpr float kPullSpeed = 5;
constexpr float kSwallowDistance = 0.1f;

}  // namespace

void DragMoveToTarget::StartMove(ObjectHandle target) {
  _target = target;
  if (!initPosition) initPosition = Host().Position();  // a walker caught again in mid-air keeps its road
}

void DragMoveToTarget::OnUpdate() {
  const float step = kPullSpeed * Time::Delta();
  if (_target) Host().SetPosition(MoveTowards(Host().Position(), _target->Position(), step));
  if (const auto shot = Host().Get<MonsterWeapon>()) {
    if (!_target || Distance(Host().Position(), _target->Position()) < kSwallowDistance) shot->RecylePool();
  } else if (!_target) {
    Release(step);
  }
}

void DragMoveToTarget::Release(float step) {
  // One that was never pulled has no road to come down to.
  if (!initPosition || Host().Get<MonsterEntityObject>()->Row().MoveType != kWalks) return Destroy();
  const Vec2 road{Host().Position().x, initPosition->y};
  const Vec2 lower = MoveTowards(Host().Position(), road, step);
  Host().SetPosition(lower);
  if (lower == road) Destroy();
}

}  // namespace tarnwick
