/*
 * Turns a kind into a tween that moves one property of the host between its resting value and a
 * displaced one. Play records the rest, works out the far end and gives the tween a callback that
 * blends the two by share and stores the result with Write. Read and Write both take the property
 * from RecipeOf, so kind has to keep naming the same property while a tween runs.
 */
#include "engine/animation/motion.h"

#include "engine/animation/opacity.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

enum class Moves { Scale, Angle, Position, Alpha };

// A kind runs from one share of its amount to another: 0 is the resting state, 1 the whole amount.
struct Recipe {
  Moves moves;
  float from;
  float to;
  Vec2 amount;
  float seconds;
  Easing easing;
  int loops = 1;
  LoopKind loopKind = LoopKind::Yoyo;
};

Recipe RecipeOf(MotionKind kind) {
  using enum MotionKind;
  switch (kind) {
    case Pulse: return {Moves::Scale, 0, 1, Vec2(1.08f), 0.5f, Easing::InOutSine, kEndless};
    case Spin: return {Moves::Angle, 0, 1, Vec2(-360), 8, Easing::Linear, kEndless, LoopKind::Restart};
    case Sway: return {Moves::Angle, -1, 1, Vec2(4), 0.8f, Easing::InOutSine, kEndless};
    case Bob: return {Moves::Position, 0, 1, Vec2(0, 12), 0.6f, Easing::InOutSine, kEndless};
    case Blink: return {Moves::Alpha, 0, 1, Vec2(0.35f), 0.6f, Easing::InOutSine, kEndless};
    case FadeIn: return {Moves::Alpha, 1, 0, Vec2(0), 0.25f, Easing::OutQuad};
    // The entrance kinds run from share 1 to 0, so their amount is where they start and the
    // resting state is where they end.
    case PopIn: return {Moves::Scale, 1, 0, Vec2(0), 0.3f, Easing::OutBack};
    case SlideIn: return {Moves::Position, 1, 0, Vec2(0, -200), 0.35f, Easing::OutBack};
    case Scale: break;
  }
  return {Moves::Scale, 0, 1, Vec2(1), 0.3f, Easing::OutQuad};
}

}  // namespace

REGISTER_COMPONENT(Motion);

void Motion::Describe(Fields& fields) {
  fields("kind", kind);
  fields("amount", amount);
  fields("seconds", seconds);
  fields("ease", ease);
  fields("delay", delay);
  fields("unscaled", unscaled);
}

void Motion::Play() {
  // Stopping first puts a running motion back at rest; otherwise Read would take a half-moved
  // value as the new resting state.
  Stop();
  const Recipe recipe = RecipeOf(kind);
  _rest = Read();
  const Vec2 end = Displaced(amount.value_or(recipe.amount));
  // Shares can leave the range 0 to 1, as Sway starts at -1 and OutBack overshoots, so this counts
  // on Lerp to extrapolate.
  const auto apply = [this, end](float share) { Write(Lerp(_rest, end, share)); };
  // Applied before the tween begins, so a FadeIn with a delay is already transparent while it
  // waits.
  apply(recipe.from);
  _tween = TweenNumber(recipe.from, recipe.to, seconds.value_or(recipe.seconds), {this, apply})
               .Ease(ease.value_or(recipe.easing))
               .Loops(recipe.loops, recipe.loopKind)
               .Delay(delay)
               .Unscaled(unscaled);
}

void Motion::Stop() {
  if (!_tween.IsAlive()) return;
  _tween.Kill();
  Write(_rest);
}

Vec2 Motion::Displaced(Vec2 by) const {
  if (kind == MotionKind::Scale) return by;
  const Moves moves = RecipeOf(kind).moves;
  // Scale and alpha are relative to the rest: a Pulse on an object scaled 1.5 peaks at 1.5 * 1.08
  // = 1.62. Angles and positions are added, and the Scale kind above takes its amount as the final
  // scale.
  return moves == Moves::Scale || moves == Moves::Alpha ? _rest * by : _rest + by;
}

Vec2 Motion::Read() const {
  switch (RecipeOf(kind).moves) {
    case Moves::Scale: return Host().LocalScale();
    case Moves::Angle: return Vec2(Host().LocalRotation());
    case Moves::Position: return Host().AnchoredPosition();
    case Moves::Alpha: break;
  }
  return Vec2(OpacityOf(Host()));
}

void Motion::Write(Vec2 value) const {
  switch (RecipeOf(kind).moves) {
    case Moves::Scale: return Host().SetLocalScale(value);
    case Moves::Angle: return Host().SetLocalRotation(value.x);
    case Moves::Position: return Host().SetAnchoredPosition(value);
    case Moves::Alpha: return SetOpacity(Host(), value.x);
  }
}

}  // namespace engine
