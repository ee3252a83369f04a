/*
 * Checks a particle system's emission timing, its replay when shown again, and that it draws
 * nothing from the game's random numbers.
 */
#include "engine/animation/particle_system.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ParticleTest = test::EngineTest;

TEST_F(ParticleTest, OneRoundEmitsItsBurstAndRateThenDiesOutAndReplaysWhenShown) {
  const auto particles =
      Spawn(R"({"ParticleSystem": {"loop": false, "delay": 0.2, "duration": 0.5, "burst": 4, "rate": 20}})")
          ->Get<ParticleSystem>();
  RunFor(0.1f);
  EXPECT_EQ(particles->ParticleCount(), 0);
  RunFor(0.8f);
  // At 0.9 s emission has ended, and the burst of 4 plus 20 per second for 0.5 s makes 14.
  EXPECT_EQ(particles->ParticleCount(), 14);
  RunFor(1);
  EXPECT_FALSE(particles->IsAlive());
  particles->Host().SetActive(false);
  particles->Host().SetActive(true);
  RunFor(0.25f);
  EXPECT_GE(particles->ParticleCount(), 4);
}

TEST_F(ParticleTest, ParticlesLeaveTheGamesChanceAlone) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);
  Spawn(R"({"ParticleSystem": {"rate": 50, "speed": [10, 90]}})");
  RunFor(0.5f);
  // The speed range needs random draws, so a shared generator would have moved on from the seeded
  // value.
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
