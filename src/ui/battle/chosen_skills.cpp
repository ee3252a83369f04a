#include "ui/battle/chosen_skills.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

void AddCell(ObjectHandle row, const cfg::skill::Skill& skill) {
  ResManager& resources = ResManager::Ins();
  const ObjectHandle cell = resources.RequireAsset<Template>("Prefab/UI/Cell/GameAttrCell")->Instantiate(row);
  cell->Require<Image>(".")->SetSprite(resources.LoadSprite("Atlas/SkillIcon", skill.Icon));
  // TODO(join): cell->Require<QbButton>(".")->AddListener({cell, [&skill] { GameEquipInfoView::OnStartAlertView(skill.Desc); }});
}

}  // namespace

void ShowChosenSkills(ObjectHandle row) {
  SceneObject_Extension::ClearAllChild(row);
  if (const auto world = GameWorldManager::Ins().GetBattleWorld()) {
    for (const auto* skill : world->GetSkills()) AddCell(row, *skill);
  }
}

}  // namespace tarnwick
