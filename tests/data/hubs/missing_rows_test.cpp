#include "data/hub_test.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"

namespace tarnwick {
namespace {

using MissingRowsTest = test::HubTest;

// An id that no table has, as a save from other content may hold: each request is refused with a logged
// error, changes nothing and stops nothing.
TEST_F(MissingRowsTest, AHubRefusesAnIdWithoutARowAndLogsIt) {
  constexpr int kNoRow = 987654;
  const int coins = UserHub::Ins().GetCoinNum();
  const struct {
    const char* what;
    std::function<void()> ask;
  } requests[] = {
      {"item type", [] { EXPECT_EQ(UserHub::Ins().GetItemType(kNoRow), 0); }},
      {"gift draw", [] { EXPECT_EQ(UserHub::Ins().GetOneItemByPool(kNoRow), 0); }},
      {"daily task", [] { TaskHub::Ins().AddDayPoint(kNoRow); }},
      {"weekly task", [] { TaskHub::Ins().AddWeekPoint(kNoRow); }},
      {"task box", [] { EXPECT_FALSE(TaskHub::Ins().CanGetNode(TaskType::Day, kNoRow)); }},
      {"goods", [] { EXPECT_FALSE(ShopHub::Ins().BuyGoods(kNoRow)); }},
      {"endless box", [] { LevelHub::Ins().GetEndlessReward(kNoRow); }},
  };
  for (const auto& request : requests) {
    EXPECT_NO_THROW(request.ask()) << request.what;
    EXPECT_EQ(TakeErrors().size(), 1u) << request.what;
  }
  EXPECT_FALSE(Presenter().popup);
  EXPECT_EQ(UserHub::Ins().GetCoinNum(), coins);
}

}  // namespace
}  // namespace tarnwick
