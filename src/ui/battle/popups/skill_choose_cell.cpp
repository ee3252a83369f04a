#include "ui/battle/popups/skill_choose_cell.h"

#include <fmt/format.h>

#include <array>
#include <regex>

#include "shell/table_manager.h"
#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {
namespace {

// The amounts in a description stand out in the green of a gain, as the numbers do on the piece cards.
constexpr const char* kAmountColour = "#3E9B1F";
// Marks that part a clause from the next, which a line break stands for where the amount is lifted out.
constexpr std::array<std::string_view, 7> kSeparators{",", "，", ";", "；", ":", "：", "、"};
// The marks of Chinese text, which are no letters.
constexpr std::string_view kLineMarks = "，。；：、（）！？";

// Wraps every amount in a colour tag.
std::string HighlightAmounts(const std::string& text) {
  return std::regex_replace(text, SkillAmounts(), fmt::format("<color={}>$&</color>", kAmountColour));
}

// The length of the character that starts there, in bytes.
size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size());
}

bool IsLetter(std::string_view character) {
  if (character.size() == 1) return std::isalpha(static_cast<unsigned char>(character.front())) != 0;
  return kLineMarks.find(character) == std::string_view::npos;
}

bool EndsAWord(std::string_view rest) {
  return rest.empty() || rest.front() == ' ' ||
         std::ranges::any_of(kSeparators, [rest](std::string_view mark) { return rest.starts_with(mark); });
}

// The length of a one-letter unit that belongs to the amount ending where the text goes on: "초" in "0.5초
// 마비", "s" in "for 0.5 s". A longer word after a figure, as "coins" in "+10 coins", is the sentence's own.
size_t UnitLength(std::string_view rest) {
  const size_t space = rest.starts_with(' ') ? 1 : 0;
  if (rest.size() <= space) return 0;
  const std::string_view letter = rest.substr(space, CharacterLength(rest.substr(space)));
  return IsLetter(letter) && EndsAWord(rest.substr(space + letter.size())) ? space + letter.size() : 0;
}

std::string_view TrimAtBreak(std::string_view text, bool atEnd) {
  const auto trimSpace = [&] {
    while (!text.empty() && (atEnd ? text.back() : text.front()) == ' ')
      atEnd ? text.remove_suffix(1) : text.remove_prefix(1);
  };
  trimSpace();
  for (const std::string_view mark : kSeparators) {
    if (atEnd ? text.ends_with(mark) : text.starts_with(mark)) {
      atEnd ? text.remove_suffix(mark.size()) : text.remove_prefix(mark.size());
      break;
    }
  }
  trimSpace();
  return text;
}

// A description as the card sets it: the words before the amount it is about, that amount, and the words
// after.
struct Wording {
  std::string before, amount, after;
};

// The amount a description is about is its first signed or percent figure, as "+5%" in "attack +5% for every
// 5 shots", wherever the language puts the shots; else its first figure. An effect of no figure is all words.
Wording SplitAtAmount(const std::string& text) {
  std::optional<std::pair<size_t, size_t>> chosen;  // where the amount starts, and its length
  for (auto found = std::sregex_iterator(text.begin(), text.end(), SkillAmounts());
       found != std::sregex_iterator(); ++found) {
    const std::string amount = found->str();
    const bool isMain = amount.front() == '+' || amount.front() == '-' || amount.back() == '%';
    if (isMain || !chosen) chosen = {static_cast<size_t>(found->position()), amount.size()};
    if (isMain) break;
  }
  if (!chosen) return {.before = text};
  const std::string_view whole = text;
  const auto [start, length] = *chosen;
  const size_t end = start + length + UnitLength(whole.substr(start + length));
  return {.before = std::string(TrimAtBreak(whole.substr(0, start), true)),
          .amount = text.substr(start, end - start),
          .after = std::string(TrimAtBreak(whole.substr(end), false))};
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
  const auto name = card->Require<QbText>("Name");
  ShowSkillName(name, skill);

  const std::string description = DisplayText(skill.Desc);
  const Wording wording = SplitAtAmount(description);
  const bool hasAmount = !wording.amount.empty();
  const auto show = [&](const char* path, bool shown, const std::string& text) {
    const auto widget = card->Require<Text>(path);
    widget->Host().SetActive(shown);
    widget->SetText(text);
  };
  show("DesTxt", hasAmount && !wording.before.empty(), HighlightAmounts(wording.before));
  show("Value", hasAmount, wording.amount);
  show("DesTail", hasAmount && !wording.after.empty(), HighlightAmounts(wording.after));
  show("Alone", !hasAmount, HighlightAmounts(description));
}

void SkillChooseCell::OnChoose() { battleChoose->ChooseSkillFunc(*_skill); }

}  // namespace tarnwick
