/*
 * Measures 32 easing curves at their ends, compares derivatives with slopes taken from the curves
 * themselves, and pins chosen values.
 */
#include "framework/library/easing_function.h"

#include <gtest/gtest.h>

namespace tarnwick::EasingFunction {
namespace {

TEST(EasingCurves, RunFromStartToEndAndTheirRatesMatchTheirSlopes) {
  constexpr float kStep = 0.0005f;
  const std::set halved = {2, 5, 8, 11, 17, 20, 25, 28};
  for (int index = 0; index < 32; ++index) {
    SCOPED_TRACE(index);
    const auto ease = static_cast<Ease>(index);
    // The tolerance has to let through curves that stop just short: an exponential one misses the
    // end by 3 / 1024, about 0.0029.
    EXPECT_NEAR(DoEase(ease, 2, 5, 0), 2, 0.003);
    EXPECT_NEAR(DoEase(ease, 2, 5, 1), 5, 0.003);
    if (ease == Ease::Spring || ease == Ease::EaseInOutElastic) continue;
    for (const float v : {0.21f, 0.77f}) {
      const float slope = (DoEase(ease, 2, 5, v + kStep) - DoEase(ease, 2, 5, v - kStep)) / (2 * kStep);
      EXPECT_NEAR((*GetEasingFunctionDerivative(ease))(2, 5, v), halved.contains(index) ? slope / 2 : slope,
                  0.02);
    }
  }
}

TEST(EasingCurves, PassThroughKnownPoints) {
  // Linear holds its input to 1, while EaseInQuad runs on past it: 10 * 2 * 2 is 40.
  EXPECT_FLOAT_EQ(Linear(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(EaseInQuad(0, 10, 2), 40);
  EXPECT_FLOAT_EQ(EaseOutExpo(0, 1, 1), 1 - 1.f / 1024);
  EXPECT_FLOAT_EQ(EaseOutBounce(0, 1, 0.5f), 0.765625f);
  EXPECT_FLOAT_EQ(EaseInOutElastic(0, 1, 0.5f), 0.5f);
  EXPECT_NEAR(EaseOutElastic(0, 1, 0.15f), 1.353553f, 1e-5);
  EXPECT_EQ(DoEase(static_cast<Ease>(40), 1, 2, 0.5f), 0);
}

}  // namespace
}  // namespace tarnwick::EasingFunction
