#pragma once

namespace tarnwick {

// The rows of the skill table that the battle's rules know by id. A weapon's own code names the rest.
namespace SkillId {

struct Range {
  constexpr bool Contains(int id) const { return id >= first && id <= last; }

  int first;
  int last;
};

inline constexpr int kGunSustainedFire = 110001;
inline constexpr int kRocketVolley = 110301;
inline constexpr Range kToolboxNeighbours{110401, 110402};
inline constexpr Range kFuelNeighbours{110501, 110502};
inline constexpr int kShieldDamageMark = 110903;
inline constexpr int kShieldCritMark = 110904;
inline constexpr int kTowerStun = 111002;
inline constexpr int kTowerVulnerability = 111003;
inline constexpr int kOilHealth = 111101;
inline constexpr int kOilEmergency = 111103;
inline constexpr int kOilEmergencyBonus = 111104;

// General skills, for no kind of piece in particular.
inline constexpr Range kStats{200101, 200203};
inline constexpr Range kMoreStats{200301, 200303};
inline constexpr int kExtraOffer = 200401;
inline constexpr Range kWage{200501, 200503};
inline constexpr Range kInterest{200601, 200603};
inline constexpr Range kWindfall{200701, 200703};

}  // namespace SkillId

}  // namespace tarnwick
