/*
 * Evaluates a curve at one fraction, from a sine or by easing between neighbouring keys.
 */
#include "engine/animation/curve.h"

#include "engine/core/math.h"

namespace engine {

float Curve::At(float fraction) const {
  if (shape != Shape::Keys) {
    // With one cycle and no lag, Wave peaks at fraction 0.25 and dips at 0.75, while Hop peaks
    // once at 0.5.
    const float halfTurns = (fraction * cycles - lag) * std::numbers::pi_v<float>;
    return middle +
           amplitude * (shape == Shape::Wave ? std::sin(2 * halfTurns) : std::abs(std::sin(halfTurns)));
  }
  const auto next = std::ranges::find_if(keys, [fraction](const Key& key) { return key.at > fraction; });
  if (next == keys.end()) return keys.back().value;
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  return Lerp(last.value, next->value, Eased(next->easing, (fraction - last.at) / (next->at - last.at)));
}

}  // namespace engine
