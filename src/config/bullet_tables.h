#pragma once

#include "config/schema.h"

// clang-format off

// A projectile, or a lasting attack of `HitNum` pulses `HitCd` seconds apart.
CFG_TABLE(bulletconfig, BulletConfig,
  (int, ID, "ID")
  (int, Name, "Name")
  (std::string, Icon, "Icon")
  (float, SizeValue, "size_value")
  (std::string, Path, "path")
  (int, TrackType, "track_type")
  (int, AtkType, "atk_type")
  (float, BulletHp, "bullet_hp")
  (int, HitNum, "hit_num")
  (float, HitCd, "hit_cd")
  (float, BulletTime, "bullet_time")
  (int, Shape, "shape")
  (float, Boomrange, "boomrange")
  (int, BulletCross, "bullet_cross")
  (int, BulletChain, "bullet_chain")
  (int, BulletJump, "bullet_jump")
  (int, BulletRadiusAdd, "bullet_radius_add")
  (float, BulletSpeed, "bullet_speed")
  (std::string, HitEfc, "hit_efc")
  (std::string, HitAudio, "hit_audio"))

// The strength and the duration of a buff. Its behaviour follows from its id.
CFG_TABLE(buff, Buff,
  (int, ID, "ID")
  (int, BuffType, "buff_type")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (std::string, Efc, "efc")
  (int, BossIf, "boss_if")
  (std::vector<float>, BuffValue, "buff_value")
  (int, BuffMax, "buff_max")
  (float, BuffTime, "buff_time"))

// clang-format on
