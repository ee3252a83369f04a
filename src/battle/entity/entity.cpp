/*
 * Applies hits to an entity's numbers and passes the outcome on to its view. A hit goes through
 * the buffs, the shield and the health in that order, then the view updates its bar, flashes or
 * dies, and the damage number appears last.
 */
#include "battle/entity/entity.h"

#include <algorithm>

#include "battle/view/common_entity_object.h"
#include "battle/world/battle_screens.h"
#include "framework/messages/game_battle_view_define.h"

namespace tarnwick {

bool Entity::HasBuff(int buffId) const {
  return std::ranges::any_of(m_playerBufferList.Getbuffs(), [buffId](const auto& buff) {
    return buff->GetBuffTableData() && buff->GetBuffTableData()->ID == buffId;
  });
}

bool Entity::IsHasIndependentBuff(int buffId) const {
  return std::ranges::any_of(m_playerBufferList.Getbuffs(),
                             [buffId](const auto& buff) { return buff->GetBuffID() == buffId; });
}

void Entity::OnBeaten(const BeatenInfo& kBeatenInfo) {
  if (IsDead) return;
  const float total = kBeatenInfo.demageValue + kBeatenInfo.cirDamageVal;
  // Reductions that add up to more than the hit leave 0, so a hit cannot heal.
  const float injuries = std::max(total - CalculateReduceInjuries(total), 0.f);
  if (_shield > injuries) {
    _shield -= injuries;
  } else {
    // The shield is emptied and its old amount comes off the hit: 30 shield against 50 damage
    // costs 20 health.
    _hp = std::max(_hp - (injuries - std::exchange(_shield, 0)), 0.f);
    if (_entityObject->GetCamp() == Camp::MySelf) GameBattleViewDefine::ShowWaring::SendEventMessage();
  }
  IsDead = _hp <= 0;

  _entityObject->RefreshHealthBar(kBeatenInfo.demageValue);
  if (injuries > 0) _entityObject->FlashHit();
  if (IsDead) _entityObject->ChangeState(RoleStateType::Dead);
  ShowDamage(kBeatenInfo, injuries);
}

void Entity::ShowDamage(const BeatenInfo& hit, float injuries) const {
  const bool critical = hit.cirDamageVal > 0;
  if (!critical && hit.demageValue <= 0) return;
  // A bar without its background has nowhere to show the number; the view said so when it was made.
  const ObjectHandle bar = _entityObject->GetHealthBarNode();
  const ObjectHandle background = bar ? bar->Find("bg") : nullptr;
  if (!background) return;
  // A plain hit on an enemy shows its damage before buffs and shield; the others show what was
  // left after the buffs.
  const bool plain = !critical && _entityObject->GetCamp() == Camp::Enemy;
  Screens().ShowDamage(background->Position(), ToInt(plain ? hit.demageValue : injuries), !plain);
}

void Entity::OnEntityDestroy() {
  if (_entityObject) {
    _entityObject->Host().Destroy();
    _entityObject->OnEntityDestroy();
  }
  ClearBuff();
}

}  // namespace tarnwick
