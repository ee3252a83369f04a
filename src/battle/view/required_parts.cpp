#include "battle/view/required_parts.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "battle/grid/bag_pool_hub.h"
#include "battle/movement/move_base.h"
#include "battle/skill/weapon_base.h"
#include "battle/view/common_entity_object.h"
#include "battle/view/health_bar.h"
#include "config/monster_tables.h"
#include "config/tables.h"
#include "config/weapon_tables.h"
#include "engine/animation/world_skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

class PartList {
 public:
  explicit PartList(const SceneObject& root) : _root(root) {}

  PartList& Object(std::string_view path) {
    if (!_root.Find(path)) _missing.emplace_back(path);
    return *this;
  }

  template <class T>
  PartList& With(std::string_view path, std::string_view component) {
    if (!_root.Find<T>(path)) _missing.push_back(fmt::format("{} ({})", path, component));
    return *this;
  }

  PartList& Holds(bool holds, std::string_view part) {
    if (!holds) _missing.emplace_back(part);
    return *this;
  }

  std::vector<std::string> Missing() { return std::move(_missing); }

 private:
  const SceneObject& _root;
  std::vector<std::string> _missing;
};

template <class MissingParts>
void CheckTemplate(const std::string& path, MissingParts missingParts, std::vector<std::string>& faults) {
  if (!Assets().Contains(path)) return;  // the tables' own check reports a template that is not there
  const std::vector<std::string> missing = missingParts(Assets().Load<Template>(path)->Prototype());
  if (!missing.empty()) faults.push_back(DescribeMissingParts(path, missing));
}

// What the monster's states and its attack play: its entrance only when a row asks for one. A monster whose
// rig lacks one of them stands through it.
std::vector<std::string> MissingMonsterAnimations(const SceneObject& monster, bool hasEntrance) {
  const auto skeleton = monster.Find<WorldSkeleton>("Animation");
  if (!skeleton) return {};  // among the missing parts
  PartList animations(monster);
  for (const char* name : {CommonEntityObject::SKELETON_ANI_Chusheng, CommonEntityObject::SKELETON_ANI_Stand,
                           CommonEntityObject::SKELETON_ANI_Attack, CommonEntityObject::SKELETON_ANI_DEAD}) {
    const bool isWanted = hasEntrance || name != std::string_view(CommonEntityObject::SKELETON_ANI_Chusheng);
    animations.Holds(!isWanted || skeleton->HasAnimation(name), fmt::format("Animation's \"{}\"", name));
  }
  return animations.Missing();
}

}  // namespace

// Shots and hit effects aim at "BeatenPoint", damage numbers rise from the bar's "bg", and the weapon's box
// is stretched to the monster's reach.
std::vector<std::string> MissingMonsterParts(const SceneObject& monster) {
  const auto bar = monster.Find<HealthBar>("healthBar");
  return PartList(monster)
      .With<HealthBar>("healthBar", "HealthBar")
      .Holds(!bar || bar->HasItsParts(), "healthBar (HealthBar's root and healthBarFill)")
      .Object("healthBar/bg")
      .Object("BeatenPoint")
      .Object("Physics2D")
      .With<MoveBase>("Move", "MoveBase")
      .With<WorldSkeleton>("Animation", "WorldSkeleton")
      .With<WeaponBase>("WeaponPoint/Weapon", "WeaponBase")
      .With<BoxCollider>("WeaponPoint/Weapon", "BoxCollider")
      .Missing();
}

// The skeleton is dressed for the piece's level and turns its barrel to the target, and shots leave from
// "FirePoint".
std::vector<std::string> MissingPieceParts(const SceneObject& piece) {
  return PartList(piece)
      .With<WorldSkeleton>("Animation", "WorldSkeleton")
      .Object("Animation/FirePoint")
      .Missing();
}

std::string DescribeMissingParts(std::string_view what, const std::vector<std::string>& missing) {
  return fmt::format("{} lacks {}", what, fmt::join(missing, ", "));
}

std::vector<std::string> FindTemplatesMissingParts(const cfg::Tables& tables) {
  std::vector<std::string> faults;
  std::map<std::string, bool> monsters;  // by template, whether a row gives it an entrance
  for (const auto& monster : tables.TbMonster.DataList) monsters[monster.Path] |= monster.StartAnimation == 1;
  for (const auto& [path, hasEntrance] : monsters) {
    CheckTemplate(
        path,
        [hasEntrance](const SceneObject& monster) {
          std::vector<std::string> missing = MissingMonsterParts(monster);
          for (std::string& animation : MissingMonsterAnimations(monster, hasEntrance))
            missing.push_back(std::move(animation));
          return missing;
        },
        faults);
  }
  std::set<int> pieces;
  for (const auto& merge : tables.TbWeaponMerge.DataList)
    pieces.insert(BagPoolHub::GetEquipResName(merge.ID));
  for (const int piece : pieces)
    CheckTemplate(fmt::format("Prefab/Equip/SkeletonWeapon/{}", piece), &MissingPieceParts, faults);
  return faults;
}

}  // namespace tarnwick
