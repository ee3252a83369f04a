#include "ui/battle/chosen_skills.h"

#include <fmt/format.h>

#include <regex>

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/language.h"
#include "shell/table_manager.h"
#include "ui/battle/prepare/game_equip_info_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {
namespace {

// A named icon is shown larger, in a list with room for it and its text. It is made larger rather than
// scaled, since a button takes its scale back to 1 when it is let go.
constexpr float kNamedScale = 1.5f;
constexpr std::array kGradeNumerals{"I", "II", "III", "IV", "V", "VI"};

// The words of a description with its figures taken out, which the grades of one skill have in common.
std::string Shape(const std::string& text) { return std::regex_replace(text, SkillAmounts(), "#"); }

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

const std::regex& SkillAmounts() {
  static const std::regex amount{R"([+\-]?\d+(?:\.\d+)?%?)"};
  return amount;
}

// A skill that comes in grades, as three of one name that raise attack by more at each quality, is named with
// its grade, so that two of them dealt together read apart. Any other skill keeps its bare name.
std::string GradedSkillName(const cfg::skill::Skill& skill) {
  std::string name = DisplayText(skill.Name);
  const std::string shape = Shape(DisplayText(skill.Desc));
  const auto& skills = AllTabs().TbSkill.DataList;
  const auto placeOf = [&](const cfg::skill::Skill& row) {
    return std::pair(row.SkillQuality, &row - skills.data());
  };
  size_t grade = 0, grades = 0;
  for (const auto& other : skills) {
    if (other.Name == 0 || DisplayText(other.Name) != name || Shape(DisplayText(other.Desc)) != shape)
      continue;
    ++grades;
    if (placeOf(other) < placeOf(skill)) ++grade;
  }
  if (grades < 2) return name;
  return grade < kGradeNumerals.size() ? fmt::format("{} {}", name, kGradeNumerals[grade])
                                       : fmt::format("{} {}", name, grade + 1);
}

void ShowSkillName(Handle<QbText> text, const cfg::skill::Skill& skill) {
  text->Host().SetActive(skill.Name != 0);
  if (skill.Name == 0) return;
  text->SetLanguage(skill.Name);
  if (const std::string graded = GradedSkillName(skill); graded != text->GetText()) text->SetText(graded);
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
