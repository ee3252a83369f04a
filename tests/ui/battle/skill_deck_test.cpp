/*
 * Checks which skills a run's deck still offers, how it deals them, and which awards an endless
 * run earns. Take and IsOffered each build a new SkillDeck, so what one takes reaches the other
 * only through state kept outside the deck. SaveDeck sets that state up, and must come before the
 * deck that is to read it.
 */
#include "ui/battle/popups/skill_deck.h"

#include <set>

#include "battle/world/game_world_manager.h"
#include "config/all_tables.h"
#include "data/hub_test.h"
#include "data/hubs/level_progress_hub.h"
#include "ui/battle/popups/run_rewards.h"

namespace test {
namespace {

using namespace tarnwick;

constexpr int kOnce = 110001;
constexpr int kTwice = 110002;
constexpr int kThrice = 110003;

class SkillDeckTest : public HubTest {
 public:
  SkillDeckTest() { Modules().Create<GameWorldManager>(); }

  static void SaveDeck(std::vector<int> ids) { LevelProgressHub::Ins().SaveNotHasSkill(std::move(ids)); }
  // Takes a skill from the deck of a run that has just been resumed.
  static void Take(int id) { SkillDeck().Take(AllTabs().TbSkill.Get(id)); }
  static bool IsOffered(int id) {
    return std::ranges::count(SkillDeck().Remaining(), id, &SkillDeck::Skill::ID) > 0;
  }
};

TEST_F(SkillDeckTest, DealsByWeightAndNoSkillTwice) {
  const std::map<int, int> weights{{kOnce, 10}, {kTwice, 20}, {kThrice, 70}};
  for (const auto& row : AllTabs().TbSkillPool.DataList) {
    if (weights.contains(row.SkillId)) Edit(row).Chance = weights.at(row.SkillId);
  }
  SaveDeck({kOnce, kTwice, kThrice});
  const SkillDeck deck;
  std::map<int, int> firsts;
  // With three skills in the deck, each deal of three holds them all, so only the first one dealt
  // shows the weights. These add up to 100, so weight 70 should lead about 70 * 1000 of the 100000
  // deals. The tolerance of 600 is over four standard deviations.
  for (int deal = 0; deal < 100000; ++deal) {
    const auto dealt = deck.Deal(3);
    ASSERT_EQ(std::set(dealt.begin(), dealt.end()).size(), 3);
    ++firsts[dealt.front()->ID];
  }
  for (const auto& [id, weight] : weights) EXPECT_NEAR(firsts[id], weight * 1000, 600) << id;
}

TEST_F(SkillDeckTest, AResumedRunRemembersWhatWasTaken) {
  ASSERT_TRUE(IsOffered(kOnce));
  Take(kOnce);
  EXPECT_FALSE(IsOffered(kOnce));

  SaveDeck({kThrice, kTwice, 999});
  // The skill stays on offer after the first and second take and is gone after the third.
  for (const bool remains : {true, true, false}) {
    Take(kThrice);
    EXPECT_EQ(IsOffered(kThrice), remains);
  }
  // Only kTwice is left: kThrice is used up, and 999 does not count as a skill.
  EXPECT_EQ(SkillDeck().Remaining().size(), 1);
}

TEST_F(SkillDeckTest, AnEndlessRunStartsWithEverySkill) {
  SaveDeck({kTwice});
  GameWorldManager::Ins().InitWorld(GameMode::Endless);
  EXPECT_TRUE(IsOffered(kOnce));
}

// Addresses are compared, so the result must be the table's own entry, not an equal copy. Reaching
// a milestone exactly pays that one, and one past it pays the next.
TEST_F(HubTest, AnEndlessRunIsPaidByItsNextMilestoneOrTheLast) {
  const auto& boxes = AllTabs().TbLevelEndlessbox.DataList;
  EXPECT_EQ(&GetEndlessAwards(boxes[0].Type), &boxes[0].WaveReward);
  EXPECT_EQ(&GetEndlessAwards(boxes[0].Type + 1), &boxes[1].WaveReward);
  EXPECT_EQ(&GetEndlessAwards(boxes.back().Type + 1), &boxes.back().WaveReward);
}

}  // namespace
}  // namespace test
