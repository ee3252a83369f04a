#pragma once

#include <cstdint>

namespace tarnwick {

using EntityId = uint32_t;

enum class Camp { MySelf, Enemy };
enum class RoleType { Player, NormalMonster, JumpMonster, FlyMonster, Box };
enum class RoleStateType { Appeara, Idle, Move, Skill, Dead, Delay, Paralysis };

// The values of a monster row's MoveType.
inline constexpr int kWalks = 1;
inline constexpr int kFlies = 2;

// The tables give percentages as whole numbers.
inline constexpr float Percent(auto wholeNumber) { return static_cast<float>(wholeNumber) / 100; }

}  // namespace tarnwick
