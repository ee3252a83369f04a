#include <nlohmann/json.hpp>

#include "data/hubs/garage_hub.h"
#include "shell/table_manager.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

class ContestTest : public GameTest {
 public:
  static nlohmann::json Run(const std::string& command) {
    const auto reply = play::Player().Run(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
    return nlohmann::json::parse(reply.json);
  }
};

TEST_F(ContestTest, CountsTheNodesWonAndEndsAtAWreck) {
  BootGame();
  Run("fight chapter 1 car 1001 110704 110004 110204");
  nlohmann::json answer = Run("contest 2");
  EXPECT_EQ(answer["passed"], 2);
  ASSERT_EQ(answer["nodes"].size(), 2U);
  EXPECT_TRUE(answer["nodes"][1]["won"]);

  // A lone green gun is no match for the last chapter.
  Run("fight chapter 20 car 1001 110001");
  answer = Run("contest");
  EXPECT_EQ(answer["passed"], 0);
  ASSERT_EQ(answer["nodes"].size(), 1U);
  EXPECT_FALSE(answer["nodes"][0]["won"]);
}

// Cars are compared at equal upgrades, so buying a locked car must not use up one of them.
TEST_F(ContestTest, SkipGivesALockedCarAsManyStarsAsTheFirst) {
  BootGame();
  Run("skip 0 2");
  for (const auto& car : AllTabs().TbCar.DataList)
    EXPECT_EQ(GarageHub::Ins().GetCarData(car.ID)->StarNum(), 2) << car.ID;
}

}  // namespace
}  // namespace test
