#pragma once

namespace tarnwick {

// The attributes of a car, numbered as in the attribute table. All but Health and Attack can be upgraded.
enum class AttributeType { Health = 1, HealthAdd, Attack, AttackAdd, UltiSkillAtk = 26, UltiSkillCD };

}  // namespace tarnwick
