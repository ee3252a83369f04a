#pragma once

#include "config/attribute_type.h"
#include "config/quality.h"
#include "config/schema.h"

// clang-format off

// A change to one stat; `AttrType` is an `attributetype::name`.
CFG_RECORD(attr, skill,
  (int, AttrType, "attr_type")
  (int, AttrNum, "attr_num"))

// A stat's label, and whether amounts of it are percentages.
CFG_TABLE(attribute, Attribute,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Ifpercent, "ifpercent")
  (int, Numtype, "numtype")
  (attributetype::name, Namevalue, "namevalue"))

// A skill picked in battle or earned with a star. Only the first entry of each list counts, except that
// `ChangeSkill` names its buff second.
CFG_TABLE(skill, Skill,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, SkillType, "skill_type")
  (item::EQuality, SkillQuality, "skill_quality")
  (int, TriggerType, "trigger_type")
  (std::vector<int>, TriggerValue, "trigger_value")
  (int, WeaponId, "weapon_id")
  (std::vector<attr::skill>, WeaponValue, "weapon_value")
  (std::vector<attr::skill>, PlayerValue, "player_value")
  (std::vector<attr::skill>, RoundValue, "round_value")
  (std::vector<int>, MonsterBuff, "monster_buff")
  (std::vector<int>, SelfBuff, "self_buff")
  (std::vector<int>, ChangeSkill, "change_skill")
  (std::vector<int>, EtrxValue, "etrx_value"))

// How likely a skill is to be offered, and how often it may be taken in a run.
CFG_TABLE(skillpool, SkillPool,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, SkillId, "skill_id")
  (int, Chance, "chance")
  (int, Repeated, "repeated")
  (int, Maxget, "maxget"))

// A car's ultimate. `Cost` is in oil and `Cdtime` in seconds.
CFG_TABLE(carskill, CarSkill,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Atk, "atk")
  (int, UseEfc, "use_efc")
  (int, HitEfc, "hit_efc")
  (int, UseSound, "use_sound")
  (int, HitSound, "hit_sound")
  (int, Cost, "cost")
  (int, Cdtime, "cdtime")
  (int, BulletId, "bullet_id")
  (int, AtkType, "atk_type")
  (int, WeaponType, "weapon_type")
  (int, SkillType, "skill_type")
  (int, CritRatio, "crit_ratio")
  (int, Crit, "crit")
  (float, AtkDis, "atk_dis")
  (int, BulletNum, "bullet_num")
  (int, WeaponId, "weapon_id")
  (std::vector<attr::skill>, WeaponValue, "weapon_value")
  (std::vector<attr::skill>, PlayerValue, "player_value")
  (std::vector<attr::skill>, RoundValue, "round_value")
  (std::vector<int>, MonsterBuff, "monster_buff")
  (std::vector<int>, SelfBuff, "self_buff")
  (std::vector<int>, ChangeSkill, "change_skill")
  (std::vector<int>, EtrxValue, "etrx_value"))

// clang-format on
