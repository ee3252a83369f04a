#include "ui/battle/chosen_skills.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/table_manager.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {
namespace {

// A named icon is shown larger, in a list with room for it and its text. It is made larger rather than
// scaled, since a button takes its scale back to 1 when it is let go.
constexpr float kNamedScale = 1.5f;

void AddCell(ObjectHandle row, const cfg::skill::Skill& skill, bool named) {
  const ObjectHandle cell =
      ResManager::Ins().RequireAsset<Template>("Prefab/UI/Cell/GameAttrCell")->Instantiate(row);
  ShowSkillIcon(cell, skill);
  if (named) {
    cell->SetSize(cell->Size() * kNamedScale);
    ShowSkillName(cell->Require<QbText>("Name"), skill);
    const auto info = cell->Require<QbText>("Info");
    info->Host().SetActive(true);
    info->SetLanguage(skill.Desc);
  }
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

void ShowSkillName(Handle<QbText> text, const cfg::skill::Skill& skill) {
  text->Host().SetActive(skill.Name != 0);
  if (skill.Name != 0) text->SetLanguage(skill.Name);
}

const cfg::skill::Skill* SkillOfDescription(int languageID) {
  const auto& skills = AllTabs().TbSkill.DataList;
  const auto found = std::ranges::find_if(
      skills, [languageID](const cfg::skill::Skill& skill) { return skill.Desc == languageID; });
  return found != skills.end() ? &*found : nullptr;
}

void ShowChosenSkills(ObjectHandle row, bool named) {
  SceneObject_Extension::ClearAllChild(row);
  if (const auto world = GameWorldManager::Ins().GetBattleWorld()) {
    for (const auto* skill : world->GetSkills()) AddCell(row, *skill, named);
  }
}

}  // namespace tarnwick
