/*
 * Draws a lightning bolt through a list of points and checks the line as its targets vanish one by
 * one. The bolt shares the list with its caller through a shared_ptr, so the tests watch both the
 * drawn points and the list. Targets are lost in three ways: by distance, by being switched off
 * and by being destroyed.
 */
#include "battle/weapon/lightning/tank3_uv_chain_lightning.h"
#include "battle/weapon/weapon_test.h"
#include "engine/render/line_renderer.h"

namespace test {
namespace {

using namespace tarnwick;
using LightningLine = WeaponTest;

ObjectHandle PointAt(Vec2 position) {
  const ObjectHandle point = SceneObject::Create("Point");
  point->SetPosition(position);
  return point;
}

// The list is the caller's: what the bolt drops leaves it, and stopping empties it.
TEST_F(LightningLine, RunsThroughItsTargetsDropsTheLostOnesAndEndsInTime) {
  QuietFight();
  const ObjectHandle bolt = Spawn(R"({"active": false, "LineRenderer": {}, "Tank3UVChainLightning": {}})");
  const auto& points = bolt->Get<LineRenderer>()->points;
  const ObjectHandle start = PointAt({-2, 0});
  const ObjectHandle first = PointAt({4, 0});
  const ObjectHandle second = PointAt({6, 5});
  const ObjectHandle third = PointAt({8, 2});
  // The first entry is where the bolt starts, not a target.
  const auto targets = std::make_shared<std::vector<ObjectHandle>>(std::vector{start, first, second, third});
  bolt->Get<Tank3UVChainLightning>()->OnStartAnimation(targets, "4", 1);
  Step();
  ASSERT_THAT(points, testing::IsSupersetOf({Vec2(4, 0), Vec2(6, 5)}));
  EXPECT_EQ(points.front(), Vec2(-2, 0));
  EXPECT_EQ(points.back(), Vec2(8, 2));

  third->Translate({100, 0});
  Step();
  EXPECT_EQ(points.back(), Vec2(6, 5));
  EXPECT_THAT(*targets, testing::ElementsAre(start, first, second));

  second->SetActive(false);  // as a dead monster is put back in its pool
  Step();
  EXPECT_EQ(points.back(), Vec2(4, 0));
  // However long the bolt, neighbouring points stay within 0.5 of each other, which gives the line
  // its fine jags.
  for (size_t i = 1; i < points.size(); ++i) EXPECT_LE(Distance(points[i - 1], points[i]), 0.5f);

  // With the start alone left there is nothing to draw, yet the bolt stays active until its time
  // of 1 second is up.
  first->Destroy();
  Step();
  EXPECT_THAT(points, testing::IsEmpty());
  EXPECT_THAT(*targets, testing::ElementsAre(start));
  EXPECT_TRUE(bolt->IsActive());
  RunFor(1);
  EXPECT_FALSE(bolt->IsActive());
  EXPECT_THAT(*targets, testing::IsEmpty());
}

TEST_F(LightningLine, TakesNoListAsAnEmptyOne) {
  QuietFight();
  const ObjectHandle bolt = Spawn(R"({"active": false, "LineRenderer": {}, "Tank3UVChainLightning": {}})");
  bolt->Get<Tank3UVChainLightning>()->OnStartAnimation(nullptr, "4", 1);
  Step();
  // Without a list the bolt still runs, but draws no points.
  EXPECT_TRUE(bolt->IsActive());
  EXPECT_THAT(bolt->Get<LineRenderer>()->points, testing::IsEmpty());
}

}  // namespace
}  // namespace test
