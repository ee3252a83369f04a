#include "ui/battle/popups/skill_choose_cell.h"

#include <fmt/format.h>

#include <regex>

#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {
namespace {

// The amounts in a description stand out in the green of a gain, as the numbers do on the piece cards.
constexpr const char* kAmountColour = "#3E9B1F";

// An amount, such as "+35%", "6%" or "2.5", sign and percent sign included.
const std::regex& Amount() {
  static const std::regex amount{R"([+\-]?\d+(?:\.\d+)?%?)"};
  return amount;
}

// Wraps every amount in a colour tag.
std::string HighlightAmounts(const std::string& text) {
  return std::regex_replace(text, Amount(), fmt::format("<color={}>$&</color>", kAmountColour));
}

// The amount a description is about: its first signed or percent figure, as "+5%" in "attack +5% for every 5
// shots", wherever the language puts the shots; else its first figure; or nothing for an effect of no figure.
// A share is a gain unless it says otherwise, so that "6% faster" and "+6%" show alike.
std::string MainAmount(const std::string& text) {
  std::string first;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), Amount()); found != std::sregex_iterator();
       ++found) {
    std::string amount = found->str();
    if (amount.front() == '+' || amount.front() == '-') return amount;
    if (amount.back() == '%') return "+" + amount;
    if (first.empty()) first = amount;
  }
  return first;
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
  const ObjectHandle card = Host().Require("Bg");
  ShowSkillIcon(card, skill);
  ShowSkillName(card->Require<QbText>("Name"), skill);
  const std::string description = HighlightAmounts(DisplayText(skill.Desc));
  const std::string amount = MainAmount(DisplayText(skill.Desc));
  const auto words = card->Require<RichText>("DesTxt"), alone = card->Require<RichText>("Alone");
  const auto value = card->Require<QbText>("Value");
  words->Host().SetActive(!amount.empty());
  value->Host().SetActive(!amount.empty());
  alone->Host().SetActive(amount.empty());
  words->SetText(description);
  value->SetText(amount);
  alone->SetText(description);
}

void SkillChooseCell::OnChoose() { battleChoose->ChooseSkillFunc(*_skill); }

}  // namespace tarnwick
