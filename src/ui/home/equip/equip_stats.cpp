/*
 * Turns a row of the weapon table into the lines of text that show a piece's stats. ListEquipStats
 * goes through the stats in display order and leaves out those that a zero marks as absent. Its
 * helpers write the numbers and, given a next level, add the gain in colour.
 */
#include "ui/home/equip/equip_stats.h"

#include <cmath>

#include "framework/language.h"

namespace tarnwick {
namespace {

using cfg::weapon::Weapon;

constexpr int kTypeText = 2080;
constexpr int kAttackSpeedText = 2081;
constexpr int kAttackText = 2082;
constexpr int kRangeText = 2083;
constexpr int kRepairText = 2117;
constexpr int kShieldText = 2118;
constexpr int kHealthText = 2119;

// The member pointer lets one function serve fields of different number types. A field of 100 that
// is 120 at the next level reads 100, then +20 in colour.
template <class Number>
std::string Amount(const Weapon& piece, const Weapon* next, Number Weapon::*field) {
  if (!next) return Format("{0}", piece.*field);
  return Format("{0}<color=#ff4d40>+{1}</color>", piece.*field, next->*field - piece.*field);
}

std::string RepairPercentage(const Weapon& piece, const Weapon* next) {
  const float percentage = piece.RegenerationPercentage;
  if (!next) return Format("{0}%", percentage);
  const double gain = next->RegenerationPercentage - percentage;
  // Rounding keeps the noise of float subtraction out of the text. A gain of 0.25 becomes 2.5,
  // then 2, and shows as 0.2; 0.75 becomes 7.5, then 8, and shows as 0.8.
  const double toOneDecimal = std::nearbyint(gain * 10) / 10;  // ties go to the even digit
  return Format("{0}%<color=#ff4d40>+{1}%</color>", percentage, toOneDecimal);
}

}  // namespace

std::vector<EquipStat> ListEquipStats(const Weapon& piece, const Weapon* next) {
  std::vector<EquipStat> stats;
  const auto addWord = [&](int wordID, int nameID, const char* icon) {
    if (wordID != 0) stats.push_back({nameID, DisplayText(wordID), icon});
  };
  const auto addAmount = [&](auto field, int nameID, const char* icon) {
    if (piece.*field != 0) stats.push_back({nameID, Amount(piece, next, field), icon});
  };

  addWord(piece.Name1, kTypeText, "EquipInfoType");
  addWord(piece.Name2, kAttackSpeedText, "EquipInfoAtkSpeed");
  // AtkType decides here, not the amount, so a piece with an attack type and an Atk of 0 still
  // gets its line.
  if (piece.AtkType != 0) stats.push_back({kAttackText, Amount(piece, next, &Weapon::Atk), "EquipInfoAtk"});
  addWord(piece.Name3, kRangeText, "EquipInfoShotRange");
  addAmount(&Weapon::Hp, kHealthText, "EquipInfoHealth");
  addAmount(&Weapon::RegenerationNum, kRepairText, "EquipInfoRecoverHealth");
  // A piece with both a fixed and a percentage repair gets two lines under the same name and icon.
  if (piece.RegenerationPercentage != 0)
    stats.push_back({kRepairText, RepairPercentage(piece, next), "EquipInfoRecoverHealth"});
  addAmount(&Weapon::ShieldNum, kShieldText, "EquipInfoShield");
  return stats;
}

}  // namespace tarnwick
