#pragma once

namespace cfg {

// The kinds of equipment that the rules single out, as `Weapon::WeaponId` and `WeaponMerge::Weaponid` hold
// them.
struct EquipType {
  enum : int {
    gun = 10001,
    bubing = 10101,           // soldier
    penhuoqi = 10201,         // flamethrower
    huojian = 10301,          // rocket launcher
    gongjuxiang = 10401,      // toolbox
    ranliaoguan = 10501,      // fuel
    toushiji = 10601,         // pitching machine
    zhongpao = 10701,         // heavy cannon
    xuanzhuanfeidun = 10901,  // flying shield
    beiyongyouxiang = 11101,  // oil
    qiandan = 11201,          // money
    matrix = 11301,
  };

  // Support pieces never look for a target and are never among the first offers of a run.
  static constexpr bool IsSupport(int kind) {
    return kind == gongjuxiang || kind == ranliaoguan || kind == beiyongyouxiang || kind == qiandan;
  }
};

}  // namespace cfg
