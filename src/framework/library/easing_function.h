/*
 * Turns each easing curve into a small constant object that is called like a function. An object
 * holds just an Ease and a flag choosing the curve or its rate, so a call depends on no shared
 * state. Code that knows its curve uses a constant by name; code that holds an Ease at run time
 * looks up a Function first or goes through DoEase.
 */
#pragma once

#include <optional>

// Easing curves from a start to an end value, each with a rate function of the same name followed by D.
namespace tarnwick::EasingFunction {

// Scoped, because the constants below reuse these names in the same namespace. The values count up
// from 0 (Linear is 21, Spring 22), so an insertion in the middle renumbers all that follow and
// changes the meaning of stored numbers.
enum class Ease {
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  Linear,
  Spring,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic
};

// The slope of 2^x is ln 2 times 2^x, so a rate taken from powers of two carries this factor:
// 2^(10x) has the slope 6.931472 at 0.
inline constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

// A curve or its rate, called as (start, end, value). Only Linear and Spring clamp the value to 0..1. The
// rates of the in-out curves, the sine's apart, are half their slopes; those of Spring and EaseInOutElastic
// only resemble theirs.
struct Function {
  // Without an initializer this is indeterminate in `Function f;`, whereas `Function{}` zeroes it
  // and so means EaseInQuad.
  Ease ease;
  // Must stay second: the constants are filled by position, and leaving it out gives the curve.
  bool isRate = false;

  // Const, so that the constexpr objects below can be called, as in Linear(10, 20, 0.25f).
  float operator()(float start, float end, float value) const;
};

// An unknown ease gives no function, or 0.
std::optional<Function> GetEasingFunction(Ease ease);
// Test the result before calling it, since using an empty optional is undefined.
std::optional<Function> GetEasingFunctionDerivative(Ease ease);
// A curve may itself yield 0, so a caller that must recognise an unknown ease should use
// GetEasingFunction.
float DoEase(Ease ease, float start, float end, float value);

// Inline gives the whole program one object for each name, however many sources include this
// header. Both halves of a pair must name the same Ease.
inline constexpr Function EaseInQuad{Ease::EaseInQuad}, EaseInQuadD{Ease::EaseInQuad, true};
inline constexpr Function EaseOutQuad{Ease::EaseOutQuad}, EaseOutQuadD{Ease::EaseOutQuad, true};
// An example of the halved rate: from 0 to 1 the curve starts as 2x², whose slope at 0.25 is 1,
// and the rate there is 0.5.
inline constexpr Function EaseInOutQuad{Ease::EaseInOutQuad}, EaseInOutQuadD{Ease::EaseInOutQuad, true};
inline constexpr Function EaseInCubic{Ease::EaseInCubic}, EaseInCubicD{Ease::EaseInCubic, true};
inline constexpr Function EaseOutCubic{Ease::EaseOutCubic}, EaseOutCubicD{Ease::EaseOutCubic, true};
inline constexpr Function EaseInOutCubic{Ease::EaseInOutCubic}, EaseInOutCubicD{Ease::EaseInOutCubic, true};
inline constexpr Function EaseInQuart{Ease::EaseInQuart}, EaseInQuartD{Ease::EaseInQuart, true};
inline constexpr Function EaseOutQuart{Ease::EaseOutQuart}, EaseOutQuartD{Ease::EaseOutQuart, true};
inline constexpr Function EaseInOutQuart{Ease::EaseInOutQuart}, EaseInOutQuartD{Ease::EaseInOutQuart, true};
inline constexpr Function EaseInQuint{Ease::EaseInQuint}, EaseInQuintD{Ease::EaseInQuint, true};
inline constexpr Function EaseOutQuint{Ease::EaseOutQuint}, EaseOutQuintD{Ease::EaseOutQuint, true};
inline constexpr Function EaseInOutQuint{Ease::EaseInOutQuint}, EaseInOutQuintD{Ease::EaseInOutQuint, true};
inline constexpr Function EaseInSine{Ease::EaseInSine}, EaseInSineD{Ease::EaseInSine, true};
inline constexpr Function EaseOutSine{Ease::EaseOutSine}, EaseOutSineD{Ease::EaseOutSine, true};
// This rate is the full slope and needs no doubling, unlike its in-out neighbours.
inline constexpr Function EaseInOutSine{Ease::EaseInOutSine}, EaseInOutSineD{Ease::EaseInOutSine, true};
inline constexpr Function EaseInExpo{Ease::EaseInExpo}, EaseInExpoD{Ease::EaseInExpo, true};
inline constexpr Function EaseOutExpo{Ease::EaseOutExpo}, EaseOutExpoD{Ease::EaseOutExpo, true};
inline constexpr Function EaseInOutExpo{Ease::EaseInOutExpo}, EaseInOutExpoD{Ease::EaseInOutExpo, true};
inline constexpr Function EaseInCirc{Ease::EaseInCirc}, EaseInCircD{Ease::EaseInCirc, true};
inline constexpr Function EaseOutCirc{Ease::EaseOutCirc}, EaseOutCircD{Ease::EaseOutCirc, true};
inline constexpr Function EaseInOutCirc{Ease::EaseInOutCirc}, EaseInOutCircD{Ease::EaseInOutCirc, true};
inline constexpr Function Linear{Ease::Linear}, LinearD{Ease::Linear, true};
inline constexpr Function Spring{Ease::Spring}, SpringD{Ease::Spring, true};
inline constexpr Function EaseInBounce{Ease::EaseInBounce}, EaseInBounceD{Ease::EaseInBounce, true};
inline constexpr Function EaseOutBounce{Ease::EaseOutBounce}, EaseOutBounceD{Ease::EaseOutBounce, true};
inline constexpr Function EaseInOutBounce{Ease::EaseInOutBounce},
    EaseInOutBounceD{Ease::EaseInOutBounce, true};
// Back curves overshoot by design, so results can lie outside start..end even for values within
// 0..1.
inline constexpr Function EaseInBack{Ease::EaseInBack}, EaseInBackD{Ease::EaseInBack, true};
inline constexpr Function EaseOutBack{Ease::EaseOutBack}, EaseOutBackD{Ease::EaseOutBack, true};
inline constexpr Function EaseInOutBack{Ease::EaseInOutBack}, EaseInOutBackD{Ease::EaseInOutBack, true};
inline constexpr Function EaseInElastic{Ease::EaseInElastic}, EaseInElasticD{Ease::EaseInElastic, true};
inline constexpr Function EaseOutElastic{Ease::EaseOutElastic}, EaseOutElasticD{Ease::EaseOutElastic, true};
inline constexpr Function EaseInOutElastic{Ease::EaseInOutElastic},
    EaseInOutElasticD{Ease::EaseInOutElastic, true};

}  // namespace tarnwick::EasingFunction
