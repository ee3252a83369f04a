#pragma once

#include "config/quality.h"
#include "config/schema.h"

// clang-format off

// One level of a kind of equipment. `WeaponId` is the kind, and level L has the id kind + L - 1.
// `NeedWeapon` is [fragment, count], and empty at the last level.
CFG_TABLE(weapon, Weapon,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (int, Name1, "Name1")
  (int, Name2, "Name2")
  (int, Name3, "Name3")
  (std::string, Icon, "Icon")
  (int, Level, "level")
  (int, Showbag, "showbag")
  (item::EQuality, Quality, "Quality")
  (int, Shape, "shape")
  (int, WeaponId, "weapon_id")
  (int, NeedUnlock, "need_Unlock")
  (int, UnlockSkill, "unlock_skill")
  (int, NextLevel, "next_level")
  (std::vector<int>, NeedWeapon, "need_weapon")
  (int, NeedGold, "need_gold")
  (int, AtkType, "atk_type")
  (int, WeaponType, "weapon_type")
  (int, SkillType, "skill_type")
  (float, Cdtime, "cdtime")
  (int, Hp, "hp")
  (int, RegenerationNum, "Regeneration_num")
  (float, RegenerationPercentage, "Regeneration_percentage")
  (float, ShieldNum, "Shield_num")
  (int, Atk, "atk")
  (int, CritRatio, "crit_ratio")
  (int, Crit, "crit")
  (float, AtkDis, "atk_dis")
  (int, BulletNum, "bullet_num"))

// A piece on the grid at one merge level, the last digit of its id. The bonuses are percentages of the
// kind's stats, except `CoinAdd` and `BulletNumAdd`.
CFG_TABLE(weaponmerge, WeaponMerge,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Text1, "text1")
  (int, Text2, "text2")
  (int, Text3, "text3")
  (std::string, Icon, "Icon")
  (int, Weaponid, "weaponid")
  (item::EQuality, Quality, "Quality")
  (int, Shape, "shape")
  (int, NextLevel, "next_level")
  (int, CoinAdd, "coin_add")
  (int, CdtimeAdd, "cdtime_add")
  (int, HpAdd, "hp_add")
  (int, RegenerationNumAdd, "Regeneration_num_add")
  (int, RegenerationPercentageAdd, "Regeneration_percentage_add")
  (int, ShieldNumAdd, "Shield_num_add")
  (int, AtkAdd, "atk_add")
  (int, CritRatioAdd, "crit_ratio_add")
  (int, CritAdd, "crit_add")
  (int, AtkDisAdd, "atk_dis_add")
  (int, AtkRangeAdd, "atk_range_add")
  (int, BulletNumAdd, "bullet_num_add")
  (int, BulletId, "bullet_id")
  (float, BulletTime, "bullet_time")
  (std::string, FireEfc, "fire_efc")
  (std::string, FireSound, "fire_sound")
  (std::string, HitSound, "hit_sound"))

// An offer of the preparation screen. `Pooltype` is 1 (extra cells), 2 (normal) or 3 (senior). `Value` is a
// grid shape when `Rewardtype` is 1 and a merge id when it is 2. `Value3` is the weight.
CFG_TABLE(bagpool, BagPool,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Pooltype, "pooltype")
  (int, Rewardtype, "rewardtype")
  (int, Value, "value")
  (int, Value3, "value3")
  (int, IfAds, "if_ads"))

// An equipment slot and the chapter that must be passed to open it.
CFG_TABLE(unlockplace, UnlockPlace,
  (int, ID, "ID")
  (int, NeedChapter, "need_chapter"))

// clang-format on
