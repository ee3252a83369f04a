/*
 * Runs small framework helpers against answers worked out by hand. The tests advance frames with
 * Step and set the random seed and the clock themselves, so the expected numbers do not depend on
 * when they run.
 */
#include "engine/core/random.h"
#include "framework/library/async_task_node.h"
#include "framework/library/bezier_utils.h"
#include "framework/library/for_tool.h"
#include "framework/library/fps_counter.h"
#include "framework/library/operation_system.h"
#include "framework/library/random_utils.h"
#include "framework/library/time_utils.h"
#include "framework/library/vector_tool.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Library = test::EngineTest;

Task<int> CountFrames(std::stop_token token) {
  int frames = 0;
  for (; !token.stop_requested(); ++frames) co_await NextFrame();
  co_return frames;
}

TEST_F(Library, ATaskNodeGetsALiveTokenAndLeavesTheRegistryHoweverItEnds) {
  // Cancelling before the start must not spoil the run: the token is taken afterwards and is still
  // live. Two steps count two frames; the third resumes the task once more, counts it and then
  // sees the stop, hence 3.
  const auto node = AsyncTaskNode<int>::CreateTask(CountFrames);
  node->CancelTask();
  const std::stop_token token = node->Token();
  node->DoVoid();
  Step(2);
  EXPECT_TRUE(AsyncTaskNode<int>::IsRegistered(1));
  node->CancelTask();
  Step();
  EXPECT_TRUE(token.stop_requested());
  EXPECT_EQ(node->Result, 3);
  EXPECT_FALSE(AsyncTaskNode<int>::IsRegistered(1));

  const auto empty = AsyncTaskNode<>::DoVoidTask({});
  EXPECT_EQ(empty->Id, 1);
  EXPECT_TRUE(empty->IsDone);
  EXPECT_THAT(TakeErrors(), ElementsAre("The task function is null！"));
}

struct Chore : AsyncOperationBase {
  explicit Chore(std::string name) : name(std::move(name)) {}
  void Start() override {}
  void Update() override {
    LogInfo(name);
    Status = OperationStatus::Succeed;
  }

  std::string name;
};

TEST_F(Library, OperationsAdvanceNewestFirstWithinTheTimeSlice) {
  OperationSystem system;
  system.Initialize();
  const auto last = std::make_shared<Chore>("last");
  // This starts another operation in the middle of an update. It stays out of the log, because it
  // waits for a later update and the second one has no time to give.
  last->AddCompleted(
      {this, [&](AsyncOperationBase&) { system.StartOperation(std::make_shared<Chore>("next")); }});
  system.StartOperation(std::make_shared<Chore>("first"));
  system.StartOperation(last);
  system.Update();
  OperationSystem::MaxTimeSlice() = 0;
  system.Update();
  last->AddCompleted({this, [](AsyncOperationBase&) { LogInfo("at once"); }});
  EXPECT_THAT(LogLines(), ElementsAre("last", "first", "at once"));
}

TEST_F(Library, WeightedPicksFollowTheWeightsAndMayMiss) {
  Random::Seed(1);
  // The last number is the weight, and the draw is out of 8 while the weights add up to 4. Of 800
  // draws about 100 and 300 hit; the other half miss and land in the spare slot 3.
  const RandWeightItem items[] = {{0, 0, 1}, {1, 0, 0}, {2, 0, 3}};
  std::array<int, 4> counts{};
  for (int i = 0; i < 800; ++i)
    ++counts[RandomUtils::GetRandWeight(items, 8).value_or(RandWeightItem{3}).Index];
  EXPECT_NEAR(counts[0], 100, 30);
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(counts[2], 300, 50);
  // An empty list draws nothing, so the numbers that follow are those of the seed.
  Random::Seed(2);
  const float first = Random::Value();
  Random::Seed(2);
  EXPECT_FALSE(RandomUtils::GetRandWeight({}));
  EXPECT_THAT(TakeErrors(), ElementsAre("传入列表参数为空！"));
  EXPECT_EQ(Random::Value(), first);
}

enum class Shuffled { C = 2, A = 0, B = 1 };
ENUM_NAMES(Shuffled, C, A, B)

TEST_F(Library, SmallToolsGiveKnownAnswers) {
  std::string names;
  ForTool::EnumForeach<Shuffled>({this, [&](Shuffled value) { names += EnumName(value); }});
  EXPECT_EQ(names, "ABC");
  // Halfway along, the curve is at x = (3 * 8 + 8) / 8 = 4 and y = (3 * 8 + 3 * 8) / 8 = 6. The
  // starting point is left out.
  EXPECT_THAT(BezierUtils::GetThreePowerBeizerList({0, 0}, {0, 8}, {8, 8}, {8, 0}, 2),
              ElementsAre(Vec2(4, 6), Vec2(8, 0)));
  EXPECT_NEAR(Distance(VectorTool::Get2DVectical({3, 4}, true), {-0.8f, 0.6f}), 0, 1e-6);
  EXPECT_THAT(IdFactory::NewGuidStr(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // One day after the start of 1970 is 86400000 milliseconds; the offset of eight hours is not
  // taken off.
  Service<WallClock>().Set(DateTime(1970, 1, 2), TimeSpan::FromHours(8));
  EXPECT_EQ(TimeUtils::GetNowTImestampStr(), "86400000");

  FPSCounter counter;
  for (int frame = 0; frame < 30; ++frame, Step()) counter.Update();
  EXPECT_NEAR(counter.GetFPS(), 60, 1);
}

}  // namespace
}  // namespace tarnwick
