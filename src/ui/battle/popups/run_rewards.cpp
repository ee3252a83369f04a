/*
 * Chooses the reward list of the run that has just ended, by endless wave, chapter pass or defeat
 * node, and rolls it.
 */
#include "ui/battle/popups/run_rewards.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "config/item_tables.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

const RewardList& DefeatAwards(const cfg::chapter::Chapter& row, int node) {
  const std::array byNode{&row.FaidReward1, &row.FaidReward2, &row.FaidReward3, &row.FaidReward4,
                          &row.FaidReward5, &row.FaidReward6, &row.FaidReward7, &row.FaidReward8,
                          &row.FaidReward9, &row.FaidReward10};
  // Node 3 reads FaidReward3; node 0 is raised to 1 and node 12 lowered to 10.
  return *byNode[std::clamp<size_t>(node, 1, byNode.size()) - 1];
}

const RewardList& RunAwards() {
  const GameWorldManager& run = GameWorldManager::Ins();
  if (run.IsEndlessMode()) return GetEndlessAwards(CurrentBattle().GetWaveNum());
  return run.GetVectory() ? run.GetChapter().PassReward : DefeatAwards(run.GetChapter(), run.GetLevelNode());
}

}  // namespace

const RewardList& GetEndlessAwards(int wave) {
  const auto& boxes = AllTabs().TbLevelEndlessbox.DataList;
  // Relies on rows in ascending Type: with Types 5 and 10, wave 7 takes the row of 10, and wave 11
  // falls back to the last row.
  const auto next = std::ranges::find_if(boxes, [wave](const auto& box) { return box.Type >= wave; });
  return (next == boxes.end() ? boxes.at(boxes.size() - 1) : *next).WaveReward;
}

ItemCounts RollRunRewards() {
  // A copy, because the erase below must not remove entries from the config table.
  RewardList awards = RunAwards();
  std::erase_if(awards, [](const auto& award) { return !AllTabs().TbItem.GetOrDefault(award.Id); });
  return RollRewards(awards);
}

}  // namespace tarnwick
