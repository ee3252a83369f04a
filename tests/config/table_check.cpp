/*
 * Words the faults of single rows and runs all the table checks over one TableCheck, whose fault
 * list they share. A failed test adds a line and lets the check go on. CheckUnlocks stops early on
 * earlier faults, so the order of the run affects what is reported.
 */
#include "config/table_check.h"

#include "config/item_references.h"

namespace test {

bool RowCheck::Require(bool holds, std::string_view key, std::string_view demand) const {
  if (!holds) _faults.push_back(fmt::format("{}, key \"{}\": {}", _place, key, demand));
  return holds;
}

void RowCheck::Within(std::string_view key, double value, double lowest, double highest) const {
  Require(value >= lowest && value <= highest, key, fmt::format("must be from {} to {}", lowest, highest));
}

void RowCheck::Text(std::string_view key, int id, int arguments) const {
  const auto* text = Names(key, id, _tables.TbLanguage);
  if (!text) return;
  // The numbers rise, so the last is the highest: "{0} of {2}" fails with two arguments and passes
  // with three.
  const std::vector<int> used = Placeholders(text->En);
  Require(used.empty() || used.back() < arguments, key,
          fmt::format("text {} gets only {} arguments", id, arguments));
}

void RowCheck::Rewards(std::string_view key, const std::vector<cfg::item::reward>& rewards) const {
  NotEmpty(key, rewards);
  for (const cfg::item::reward& reward : rewards) {
    Names(key, reward.Id, _tables.TbItem);
    Positive(key, reward.Num);
  }
}

std::vector<int> Placeholders(std::string_view text) {
  std::vector<int> numbers;
  for (int number = 0; number < 10; ++number) {
    // The format string makes "{0}" to "{9}"; a placeholder with two digits is not found.
    if (text.find(fmt::format("{{{}}}", number)) != std::string_view::npos) numbers.push_back(number);
  }
  return numbers;
}

std::vector<std::string> CheckTables(const cfg::Tables& tables) {
  TableCheck check(tables);
  for (const auto run : {CheckTexts, CheckEquipment, CheckSkills, CheckCars, CheckCampaign, CheckEconomy,
                         CheckTasks, CheckUnlocks}) {
    run(check);
  }
  for (std::string& fault : cfg::FindUnknownItems(tables)) check.faults.push_back(std::move(fault));
  return check.faults;
}

}  // namespace test
