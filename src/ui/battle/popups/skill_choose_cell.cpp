#include "ui/battle/popups/skill_choose_cell.h"

#include <fmt/format.h>

#include <regex>

#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {
namespace {

// The amounts in a description stand out in the green of a gain, as the numbers do on the piece cards.
constexpr const char* kAmountColour = "#3E9B1F";

// Wraps every amount, such as "+35%", "6%" or "2.5", in a colour tag, sign and percent sign included.
std::string HighlightAmounts(const std::string& text) {
  static const std::regex amount{R"([+\-]?\d+(?:\.\d+)?%?)"};
  return std::regex_replace(text, amount, fmt::format("<color={}>$&</color>", kAmountColour));
}

}  // namespace

REGISTER_COMPONENT(SkillChooseCell);

void SkillChooseCell::Init(const cfg::skill::Skill& skill, Handle<BattleChooseView> battleChooseView) {
  _skill = &skill;
  battleChoose = battleChooseView;
  Host().Require<QbButton>("Bg")->AddListener({this, &SkillChooseCell::OnChoose});

  const std::string quality = std::to_string(skill.SkillQuality);
  for (const ObjectHandle body : Host().Require("Quality")->Children())
    body->SetActive(body->name == quality);
  ShowSkillIcon(Host().Require("Bg"), skill);
  Host().Require<RichText>("Bg/DesTxt")->SetText(HighlightAmounts(DisplayText(skill.Desc)));
}

void SkillChooseCell::OnChoose() { battleChoose->ChooseSkillFunc(*_skill); }

}  // namespace tarnwick
