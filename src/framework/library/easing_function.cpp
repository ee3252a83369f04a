/*
 * Looks a curve up by its Ease in a table and stretches its value or its rate over the span from
 * start to end. A curve turns progress into a Point holding both numbers, so one table serves the
 * plain functions and the derivatives. Mirror and InOut build further curves from an ease-in at
 * compile time, so a change to an ease-in also reaches the table entries built on it. The table is
 * indexed by the enum's number, so the two must be changed together.
 */
#include "framework/library/easing_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarnwick::EasingFunction {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticFrequency = 2 * kPi / 0.3f;
// A quarter of the 0.3 period, which puts the sine at -1 when v is 1, so that the elastic curve
// arrives at 1.
constexpr float kElasticShift = 0.075f;
// The derivative of 2^(10(v - 1)) is 10 ln 2 times the value itself.
constexpr float kDoublingRate = 10 * NATURAL_LOG_OF_2;

// A point of a curve that runs from 0 to 1.
struct Point {
  float value;
  float rate;
};
using Curve = Point (*)(float);

// The curve turned end over end, which makes an ease-out of an ease-in and the other way round.
template <Curve curve>
Point Mirror(float v) {
  // The rate needs no sign change, because the two reversals cancel out. Power<2> at v = 0.25
  // reads the curve at 0.75, and gives the value 1 - 0.5625 = 0.4375 with the rate 1.5.
  const Point point = curve(1 - v);
  return {1 - point.value, point.rate};
}

// The first half eases in and the second out.
template <Curve in>
Point InOut(float v) {
  // For Power<2>, v = 0.25 reads 0.25 from the ease-in and gives the value 0.125, while v = 0.75
  // reads 0.75 from the mirror and gives 0.875. The halves meet at 0.5.
  const Point point = v < 0.5f ? in(2 * v) : Mirror<in>(2 * v - 1);
  return {(v < 0.5f ? point.value : point.value + 1) / 2, point.rate / 2};
}

template <int exponent>
Point Power(float v) {
  return {std::pow(v, float{exponent}), exponent * std::pow(v, float{exponent - 1})};
}

Point Sine(float v) { return {1 - std::cos(v * kPi / 2), kPi / 2 * std::sin(v * kPi / 2)}; }

Point InOutSine(float v) { return {(1 - std::cos(v * kPi)) / 2, kPi / 2 * std::sin(v * kPi)}; }

Point Expo(float v) {
  // At v = 0 this is 2^-10, about 0.001, so the curve starts just off zero.
  const float value = std::exp2(10 * (v - 1));
  return {value, kDoublingRate * value};
}

Point Circ(float v) {
  const float root = std::sqrt(1 - v * v);
  return {1 - root, v / root};
}

Point Straight(float v) { return {std::clamp(v, 0.0f, 1.0f), 1}; }

Point Springy(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  const float u = 1 - v;
  const float cube = v * v * v;
  const float angle = kPi * v * (0.2f + 2.5f * cube);
  const float angleRate = kPi * (0.2f + 10 * cube);
  const float swing = std::pow(u, 2.2f) * std::sin(angle);
  const float swingRate =
      angleRate * std::pow(u, 2.2f) * std::cos(angle) - 2.2f * std::pow(u, 1.2f) * std::sin(angle);
  const float stretch = 1 + 1.2f * u;
  return {(swing + v) * stretch, stretch * (1 + swingRate) - (1.2f * v + 6 * swing)};
}

Point OutBounce(float v) {
  constexpr float kSpan = 2.75f;
  const auto arc = [v](float middle, float lowest) {
    const float x = v - middle / kSpan;
    return Point{kSpan * kSpan * x * x + lowest, 2 * kSpan * kSpan * x};
  };
  // Four parabolas of the same steepness, which meet where the value is 1. At v = 0.5 the second
  // applies: x is about -0.045, and the value is 0.0156 + 0.75, about 0.766.
  if (v < 1 / kSpan) return arc(0, 0);
  if (v < 2 / kSpan) return arc(1.5f, 0.75f);
  return v < 2.5 / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// For a positive k the value stays below 0 until v passes k / (k + 1), about 0.63 for kOvershoot,
// and then climbs to 1 at v = 1.
Point BackBy(float k, float v) { return {v * v * ((k + 1) * v - k), v * (3 * (k + 1) * v - 2 * k)}; }

Point Back(float v) { return BackBy(kOvershoot, v); }

// InOut halves the value and the dip with it. The larger k dips to about -0.2, which halves to
// -0.1, the same depth that Back reaches.
Point FarBack(float v) { return BackBy(kOvershoot * 1.525f, v); }

Point Elastic(float v) {
  const float size = Expo(v).value;
  const float angle = (v - 1 - kElasticShift) * kElasticFrequency;
  const float rate = -size * (kDoublingRate * std::sin(angle) + kElasticFrequency * std::cos(angle));
  // The ends are pinned, since at v = 0 the formula alone leaves about -0.0005.
  return {v == 0 || v == 1 ? v : -size * std::sin(angle), rate};
}

Point InOutElastic(float v) {
  const float size = Expo(v).value;
  const float angle = (v - 1 - kElasticShift) * kElasticFrequency;
  const float turning = kElasticFrequency * std::cos(angle);
  const float rate = v < 1 ? -size * (kDoublingRate * std::sin((v - 3) * kElasticFrequency) + turning)
                           : (turning - kDoublingRate * std::sin(angle)) / size;
  return {InOut<Elastic>(v).value, rate / 2};
}

// In the order of Ease.
// clang-format off
constexpr std::array<Curve, 32> kCurves = {
    Power<2>,          Mirror<Power<2>>, InOut<Power<2>>,
    Power<3>,          Mirror<Power<3>>, InOut<Power<3>>,
    Power<4>,          Mirror<Power<4>>, InOut<Power<4>>,
    Power<5>,          Mirror<Power<5>>, InOut<Power<5>>,
    Sine,              Mirror<Sine>,     InOutSine,
    Expo,              Mirror<Expo>,     InOut<Expo>,
    Circ,              Mirror<Circ>,     InOut<Circ>,
    Straight,          Springy,
    Mirror<OutBounce>, OutBounce,        InOut<Mirror<OutBounce>>,
    Back,              Mirror<Back>,     InOut<FarBack>,
    Elastic,           Mirror<Elastic>,  InOutElastic};
// clang-format on

bool IsKnown(Ease ease) { return static_cast<size_t>(ease) < kCurves.size(); }

}  // namespace

float Function::operator()(float start, float end, float value) const {
  // DoEase does not check its ease, so this test is what keeps the table index in range. An
  // unknown ease gives 0, not start.
  if (!IsKnown(ease)) return 0;
  // The progress is passed on as it comes. Straight and Springy clamp it to 0 to 1, while the
  // other curves run on past their ends.
  const Point point = kCurves[static_cast<size_t>(ease)](value);
  // A rate leaves start out, since a constant has no slope. From 10 to 20 at 0.5, Power<2> gives
  // 10 + 10 * 0.25 = 12.5, and its rate is 10 * 1 = 10.
  return isRate ? (end - start) * point.rate : start + (end - start) * point.value;
}

std::optional<Function> GetEasingFunction(Ease ease) {
  return IsKnown(ease) ? std::optional(Function{ease}) : std::nullopt;
}

std::optional<Function> GetEasingFunctionDerivative(Ease ease) {
  return IsKnown(ease) ? std::optional(Function{ease, true}) : std::nullopt;
}

float DoEase(Ease ease, float start, float end, float value) { return Function{ease}(start, end, value); }

}  // namespace tarnwick::EasingFunction
