/*
 * Hurts entities and checks the numbers that appear: where they start, how far they rise, that
 * they keep apart and that they go when the world ends. The tests quiet the fight, call Hurt, and
 * read the views back from the shared BASE layer through Numbers(). That list can also hold views
 * that have finished and gone inactive, so a test that cares about what is showing must filter it.
 */
#include "battle/battle_test.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "ui/battle/damage_text_manager.h"
#include "ui/framework/ui_manager.h"

namespace test {
namespace {

using namespace tarnwick;

using DamageTextTest = BattleTest;

std::vector<Handle<ShowDamageView>> Numbers() {
  return UIManager::Ins().GetUIParent(WindowLayer::BASE)->GetAllInChildren<ShowDamageView>();
}

// Two boxes overlap only if they are too close on both axes. Texts of 40 by 20 need 40 between
// centres across or 20 upwards; boxes that just touch pass.
void ExpectNoneCovers(const std::vector<Handle<ShowDamageView>>& numbers) {
  for (size_t a = 0; a < numbers.size(); ++a) {
    for (size_t b = a + 1; b < numbers.size(); ++b) {
      const SceneObject& first = numbers[a]->Host();
      const SceneObject& second = numbers[b]->Host();
      const Vec2 reach = (first.Get<Text>()->PreferredSize() + second.Get<Text>()->PreferredSize()) / 2.f;
      const Vec2 apart = glm::abs(first.LocalPosition() - second.LocalPosition());
      EXPECT_TRUE(apart.x >= reach.x || apart.y >= reach.y) << "numbers " << a << " and " << b << " overlap";
    }
  }
}

TEST_F(DamageTextTest, RisesFromItsVictimOnGameTimeAndIsUsedAgain) {
  QuietFight();
  const Monster gloop = AddDummy({5, kGround});
  Hurt(*gloop->entity(), 12);
  SceneObject& number = Numbers().at(0)->Host();
  EXPECT_EQ(number.Get<Text>()->GetText(), "12");
  // The number and the health bar are seen by different cameras, so they compare only as screen
  // points.
  const Vec2 offset = UIManager::Ins().UICamera()->WorldToScreen(number.Position()) -
                      Camera::Main()->WorldToScreen(gloop->GetHealthBarNode()->Position());
  EXPECT_NEAR(offset.x, 0, 100.1);
  EXPECT_NEAR(offset.y, 20, 0.1);

  const float start = number.LocalPosition().y;
  // A whole second at scale 0 outlasts the 0.6 that later ends the number, so its life must count
  // scaled time.
  Time::SetScale(0);
  RunFor(1);
  EXPECT_TRUE(number.IsActive());
  Time::SetScale(1);
  RunFor(0.6f);
  EXPECT_FALSE(number.IsActive());
  EXPECT_NEAR(number.LocalPosition().y, start + 100, 0.01);
  Hurt(*gloop->entity(), 5);
  // Still one view: the second hit took over the inactive one.
  EXPECT_EQ(Numbers().size(), 1u);
}

// A burst of hits on one monster lands on its health bar in one frame; each number must find a place of its
// own.
TEST_F(DamageTextTest, NumbersOfABurstDoNotCoverOneAnother) {
  QuietFight();
  const Monster gloop = AddDummy({5, kGround});
  constexpr int kBurst = 5;
  for (int hit = 0; hit < kBurst; ++hit) Hurt(*gloop->entity(), 100 + hit);
  const auto numbers = Numbers();
  // Too few numbers would let the pairwise check pass without testing anything.
  ASSERT_EQ(numbers.size(), size_t{kBurst});
  ExpectNoneCovers(numbers);
}

// More hits than the rows above a monster allow: the older numbers of a full column make way for the newest.
TEST_F(DamageTextTest, AFullColumnGivesWayToItsNewestNumber) {
  QuietFight();
  const Monster gloop = AddDummy({5, kGround});
  constexpr int kHits = 16;
  for (int hit = 0; hit < kHits; ++hit) Hurt(*gloop->entity(), 100 + hit);
  auto numbers = Numbers();
  // A number that gave way may share its place with a newer one, so inactive views go before the
  // comparison.
  std::erase_if(numbers, [](const Handle<ShowDamageView>& number) { return !number->Host().IsActive(); });
  EXPECT_LT(numbers.size(), size_t{kHits});
  EXPECT_TRUE(std::ranges::any_of(numbers, [](const Handle<ShowDamageView>& number) {
    return number->Host().Get<Text>()->GetText() == std::to_string(100 + kHits - 1);
  }));
  ExpectNoneCovers(numbers);
}

TEST_F(DamageTextTest, NoneOutlivesItsNode) {
  QuietFight();
  Hurt(Car(), 1);
  Hurt(Car(), 1);
  // Lets the first two numbers finish, so the world ends with a fresh hit just after them.
  RunFor(0.6f);
  Hurt(Car(), 1);
  World().OnEnd();
  RunFor(1);
  EXPECT_THAT(Numbers(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
