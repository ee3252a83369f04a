#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end
constexpr float kElasticPeriod = 0.3f;

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
  return std::max({arc(0, 1), arc(1.5f, 1.f / 4), arc(2.25f, 1.f / 16), arc(2.625f, 1.f / 64)});
}

float Expo(float t) { return std::exp2(10 * (t - 1)); }

// The In curve of each family, in the order of Easing.
constexpr std::array<float (*)(float), 8> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    Expo,
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / kElasticPeriod); },
    Bounce};

}  // namespace

float Eased(Easing easing, float fraction) {
  const float t = Clamp01(fraction);
  if (t == 0 || t == 1 || easing == Easing::Linear) return t;
  if (easing == Easing::Step) return 0;

  enum Variant { kIn, kOut, kInOut, kVariants };
  const int index = static_cast<int>(easing) - static_cast<int>(Easing::InSine);
  const auto in = kFamilies[index / kVariants];
  switch (index % kVariants) {
    case kIn: return in(t);
    case kOut: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
