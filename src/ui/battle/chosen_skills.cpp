#include "ui/battle/chosen_skills.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

void AddCell(ObjectHandle row, const cfg::skill::Skill& skill) {
  const ObjectHandle cell =
      ResManager::Ins().RequireAsset<Template>("Prefab/UI/Cell/GameAttrCell")->Instantiate(row);
  ShowSkillIcon(cell, skill);
  cell->Require<QbButton>(".")->AddListener(
      {cell, [&skill] { GameEquipInfoView::OnStartAlertView(skill.Desc); }});
}

}  // namespace

std::array<SpritePtr, 2> SkillIconSprites(const cfg::skill::Skill& skill) {
  ResManager& resources = ResManager::Ins();
  const std::string frameName = "bg_kaung_" + std::to_string(skill.SkillQuality);
  return {resources.LoadSprite("Atlas/ItemIcon", frameName),
          resources.LoadSprite("Atlas/SkillIcon", skill.Icon)};
}

void ShowSkillIcon(ObjectHandle frame, const cfg::skill::Skill& skill) {
  const auto [frameSprite, icon] = SkillIconSprites(skill);
  frame->Require<Image>(".")->SetSprite(frameSprite);
  frame->Require<Image>("Icon")->SetSprite(icon);
}

void ShowChosenSkills(ObjectHandle row) {
  SceneObject_Extension::ClearAllChild(row);
  if (const auto world = GameWorldManager::Ins().GetBattleWorld()) {
    for (const auto* skill : world->GetSkills()) AddCell(row, *skill);
  }
}

}  // namespace tarnwick
