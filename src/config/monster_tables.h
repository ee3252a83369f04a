#pragma once

#include "config/schema.h"

// clang-format off

// A kind of monster. It covers `Speed` / 2 units a second and stops `AtkDistance` ahead of the car.
// `MoveType` is 1 on foot and 2 in the air; `AttackType` 2 shoots beams and 3 grenades.
CFG_TABLE(monster, Monster,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Path, "path")
  (float, SizeValue, "size_value")
  (int, MonsterType, "monster_type")
  (int, Repelled, "Repelled")
  (int, Hp, "hp")
  (int, Damage, "damage")
  (int, CritRatio, "crit_ratio")
  (int, Crit, "crit")
  (int, StartAnimation, "start_animation")
  (std::vector<float>, StartAltitude, "start_altitude")
  (int, StartType, "start_type")
  (int, MoveType, "move_type")
  (int, AttackType, "attack_type")
  (float, Speed, "speed")
  (float, AtkDistance, "atk_distance")
  (float, AtkInterval, "atk_interval")
  (std::string, BulletName, "Bullet_Name")
  (float, AtkDelay, "atk_delay")
  (int, WeaponId, "weapon_id")
  (std::string, HasDeadAnim, "has_dead_anim")
  (int, DeadEffect, "dead_effect")
  (int, BuildAudio, "build_audio")
  (int, DeadAudio, "dead_audio")
  (std::string, StopBeforeBuilding, "stop_before_building")
  (int, DropExp, "drop_exp"))

// A spawner. After `Time` seconds it releases its boss and a monster every `Interval`: `Count` in all or,
// when `Loop` is 1, as many as keep `Count` alive.
CFG_TABLE(monstergroup, MonsterGroup,
  (int, ID, "ID")
  (int, Count, "count")
  (float, Time, "time")
  (float, Interval, "interval")
  (int, Loop, "loop")
  (std::vector<int>, MonsterId, "monster_id")
  (int, BossId, "boss_id"))

// The fight of one node: the `Count` groups from `StartIndex` on, and how much stronger they are.
CFG_TABLE(monsterwave, MonsterWave,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Path, "path")
  (int, Hp, "hp")
  (float, DamageRatio, "damage_ratio")
  (float, HpRatio, "hp_ratio")
  (int, StartIndex, "start_index")
  (int, Count, "count")
  (int, Wavetime, "wavetime")
  (int, CoinAdd, "coin_add"))

// Ties a shooting or flame-throwing monster to its bullet.
CFG_TABLE(monsterweapon, MonsterWeapon,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Name1, "Name1")
  (int, Name2, "Name2")
  (int, Name3, "Name3")
  (std::string, Icon, "Icon")
  (int, Level, "level")
  (int, WeaponType, "weapon_type")
  (int, BulletId, "bullet_id")
  (float, BulletTime, "bullet_time")
  (std::string, FireEfc, "fire_efc")
  (std::string, FireSound, "fire_sound"))

// clang-format on
