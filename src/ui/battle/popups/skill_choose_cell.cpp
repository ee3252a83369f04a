#include "ui/battle/popups/skill_choose_cell.h"

#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {

REGISTER_COMPONENT(SkillChooseCell);

void SkillChooseCell::Init(const cfg::skill::Skill& skill, Handle<BattleChooseView> battleChooseView) {
  _skill = &skill;
  battleChoose = battleChooseView;
  Host().Require<QbButton>("Bg")->AddListener({this, &SkillChooseCell::OnChoose});

  const std::string quality = std::to_string(skill.SkillQuality);
  for (const ObjectHandle body : Host().Require("Quality")->Children())
    body->SetActive(body->name == quality);
  ShowSkillIcon(Host().Require("Bg"), skill);
  SetLanguage(Host().Require<RichText>("Bg/DesTxt"), skill.Desc);
}

void SkillChooseCell::OnChoose() { battleChoose->ChooseSkillFunc(*_skill); }

}  // namespace tarnwick
