/*
 * Builds tweens from two parts: a Property, which reads and writes a value of a scene object, and
 * an effect, which works out that value for a fraction of the time. The public functions pair the
 * two and hand them to TweenRun::Start. The run calls the effect's Begin once, when the delay is
 * over, and then Apply as time passes. The channels given along with them tell the run which older
 * tweens write the same numbers and must yield.
 */
#include "engine/animation/tween.h"

#include "engine/animation/opacity.h"
#include "engine/animation/tween_run.h"
#include "engine/animation/waypoints.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// World, local and anchored position share kX and kY, because they move the same object and so
// must overrule one another. The size has a single bit for both halves, as no tween here changes
// just one of them.
enum Channel : TweenRun::Channels {
  kX = 1 << 0,
  kY = 1 << 1,
  kAngle = 1 << 2,
  kWidthScale = 1 << 3,
  kHeightScale = 1 << 4,
  kExtent = 1 << 5,
  kOpacity = 1 << 6
};

// Something of a scene object that can be tweened. A single number travels as both halves of a Vec2.
struct Property {
  TweenRun::Channels channels;
  Vec2 (*get)(const SceneObject&);
  void (*set)(SceneObject&, Vec2);
};

// Get and Set are template arguments, so the lambdas capture nothing and can become plain function
// pointers. A getter that gives one number fills both halves, and a setter that takes no Vec2
// receives x: a rotation of 90 travels as (90, 90) and is set as 90.
template <auto Get, auto Set>
constexpr Property Whole(TweenRun::Channels channels) {
  return {channels, [](const SceneObject& object) { return Vec2(std::invoke(Get, object)); },
          [](SceneObject& object, Vec2 value) {
            if constexpr (std::is_invocable_v<decltype(Set), SceneObject&, Vec2>) {
              std::invoke(Set, object, value);
            } else {
              std::invoke(Set, object, value.x);
            }
          }};
}

// Reads the other half afresh at each write, so that tweens of X and Y can run side by side on one
// object. With Axis 0, a value of (5, 5) on an object at (2, 7) writes (5, 7).
template <const Property& Pair, int Axis>
constexpr Property OneAxis(TweenRun::Channels channel) {
  return {channel, Pair.get, [](SceneObject& object, Vec2 value) {
            value[1 - Axis] = Pair.get(object)[1 - Axis];
            Pair.set(object, value);
          }};
}

// The spelled-out type selects the setter that takes a Vec2, which an auto template parameter
// cannot do for an overloaded name.
constexpr void (SceneObject::*kSetScale)(Vec2) = &SceneObject::SetLocalScale;

constexpr Property kPosition = Whole<&SceneObject::Position, &SceneObject::SetPosition>(kX | kY);
constexpr Property kLocalPosition =
    Whole<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(kX | kY);
constexpr Property kAnchoredPosition =
    Whole<&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition>(kX | kY);
constexpr Property kRotation = Whole<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(kAngle);
constexpr Property kScale = Whole<&SceneObject::LocalScale, kSetScale>(kWidthScale | kHeightScale);
constexpr Property kSize = Whole<&SceneObject::SizeDelta, &SceneObject::SetSizeDelta>(kExtent);
constexpr Property kAlpha = Whole<&OpacityOf, &SetOpacity>(kOpacity);
constexpr Property kLocalX = OneAxis<kLocalPosition, 0>(kX);
constexpr Property kLocalY = OneAxis<kLocalPosition, 1>(kY);
constexpr Property kScaleX = OneAxis<kScale, 0>(kWidthScale);
constexpr Property kScaleY = OneAxis<kScale, 1>(kHeightScale);

// Exact at both ends, which Lerp is not.
template <class T>
T Blend(T from, T to, float fraction) {
  return fraction == 1 ? to : Lerp(from, to, fraction);
}

// Reads and writes one property of one object. `_start` means nothing until Begin has run. The
// object is used unchecked, so callers must know that it is alive, as TweenRun does by testing its
// target first. The property is kept by reference and has to outlive the effect, as the constants
// above do.
class PropertyEffect : public TweenEffect {
 public:
  PropertyEffect(ObjectHandle object, const Property& property) : _object(object), _property(property) {}

  void Begin() override { _start = _property.get(*_object); }

 protected:
  void Set(Vec2 value) const { _property.set(*_object, value); }

  Vec2 _start;

 private:
  ObjectHandle _object;
  const Property& _property;
};

class Change final : public PropertyEffect {
 public:
  Change(ObjectHandle object, const Property& property, Vec2 to)
      : PropertyEffect(object, property), _to(to) {}

  void Apply(float fraction, Easing easing) override { Set(Blend(_start, _to, Eased(easing, fraction))); }

 private:
  Vec2 _to;
};

// Walks a path that starts wherever the object is once the delay has ended, which is why the path
// is built in Begin and not in the constructor. Begin moves the points away, so it may run only
// once. With the start in front the path is never empty, and Waypoints clamps the fraction, so an
// easing that overshoots stops at the path's ends.
class Journey final : public PropertyEffect {
 public:
  Journey(ObjectHandle object, const Property& property, std::vector<Vec2> points, PathKind kind)
      : PropertyEffect(object, property), _points(std::move(points)), _kind(kind) {}

  void Begin() override {
    PropertyEffect::Begin();
    _points.insert(_points.begin(), _start);
    _way = Waypoints(std::move(_points), _kind);
  }
  void Apply(float fraction, Easing easing) override { Set(_way.At(Eased(easing, fraction))); }

 private:
  std::vector<Vec2> _points;
  PathKind _kind;
  Waypoints _way;
};

// Splits its time into equal swings and eases each one separately between two values of Reach.
// With 5 swings and an elasticity of 1 these are 0, 1, -0.8, 0.6, -0.4 and 0.
class Punch final : public PropertyEffect {
 public:
  Punch(ObjectHandle object, const Property& property, Vec2 punch, float swings, float elasticity)
      : PropertyEffect(object, property),
        _punch(punch),
        _swings(std::max(ToInt(swings), 2)),
        _elasticity(Clamp01(elasticity)) {}

  void Apply(float fraction, Easing easing) override {
    // With 5 swings a fraction of 0.3 is position 1.5, halfway in time through the swing from 1 to
    // -0.8. At fraction 1 both reaches are 0, which leaves exactly the start value.
    const float position = fraction * _swings;
    const int swing = static_cast<int>(position);
    Set(_start + _punch * Lerp(Reach(swing), Reach(swing + 1), Eased(easing, position - swing)));
  }
  // Otherwise a punch on top of a punch would take the jolted value for the resting one.
  void GiveWay() override { Set(_start); }

 private:
  // Where it is after that many swings, as a share of the punch.
  float Reach(int swings) const {
    if (swings <= 0 || swings >= _swings) return 0;
    const float strength = 1 - float(swings - 1) / _swings;
    return swings % 2 == 1 ? strength : -strength * _elasticity;
  }

  Vec2 _punch;
  int _swings;
  float _elasticity;
};

// Needs no Begin, since the caller gives the start value, and no GiveWay, since a run without
// channels is never taken over.
class Count final : public TweenEffect {
 public:
  Count(float from, float to, Callback<void(float)> set) : _from(from), _to(to), _set(std::move(set)) {}

  void Apply(float fraction, Easing easing) override { _set(Blend(_from, _to, Eased(easing, fraction))); }

 private:
  float _from;
  float _to;
  Callback<void(float)> _set;
};

// The object goes in twice: as the run's target, which decides how long the tween lives, and to
// the effect, which writes to it.
template <class Effect, class... Args>
Tween Start(ObjectHandle object, const Property& property, float seconds, Args... args) {
  return TweenRun::Start(object, property.channels, seconds,
                         std::make_unique<Effect>(object, property, std::move(args)...));
}

}  // namespace

Tween TweenPosition(ObjectHandle object, Vec2 worldPosition, float seconds) {
  return Start<Change>(object, kPosition, seconds, worldPosition);
}

Tween TweenLocalPosition(ObjectHandle object, Vec2 to, float seconds) {
  return Start<Change>(object, kLocalPosition, seconds, to);
}

// Both halves carry the number, but the setter of kLocalX uses only the first.
Tween TweenLocalX(ObjectHandle object, float to, float seconds) {
  return Start<Change>(object, kLocalX, seconds, Vec2(to));
}

Tween TweenLocalY(ObjectHandle object, float to, float seconds) {
  return Start<Change>(object, kLocalY, seconds, Vec2(to));
}

Tween TweenAnchoredPosition(ObjectHandle object, Vec2 to, float seconds) {
  return Start<Change>(object, kAnchoredPosition, seconds, to);
}

Tween TweenLocalRotation(ObjectHandle object, float degrees, float seconds) {
  return Start<Change>(object, kRotation, seconds, Vec2(degrees));
}

Tween TweenScale(ObjectHandle object, Vec2 to, float seconds) {
  return Start<Change>(object, kScale, seconds, to);
}

Tween TweenScale(ObjectHandle object, float to, float seconds) {
  return Start<Change>(object, kScale, seconds, Vec2(to));
}

Tween TweenScaleX(ObjectHandle object, float to, float seconds) {
  return Start<Change>(object, kScaleX, seconds, Vec2(to));
}

Tween TweenScaleY(ObjectHandle object, float to, float seconds) {
  return Start<Change>(object, kScaleY, seconds, Vec2(to));
}

Tween TweenSize(ObjectHandle object, Vec2 sizeDelta, float seconds) {
  return Start<Change>(object, kSize, seconds, sizeDelta);
}

Tween TweenAlpha(ObjectHandle object, float to, float seconds) {
  return Start<Change>(object, kAlpha, seconds, Vec2(to));
}

// The effect wants the swings in all, not per second: 10 a second over 0.5 seconds make 5.
Tween PunchPosition(ObjectHandle object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Start<Punch>(object, kLocalPosition, seconds, punch, vibrato * seconds, elasticity);
}

Tween PunchRotation(ObjectHandle object, float degrees, float seconds, int vibrato, float elasticity) {
  return Start<Punch>(object, kRotation, seconds, Vec2(degrees), vibrato * seconds, elasticity);
}

// The punch is added to the scale, not multiplied with it: 0.2 on a scale of 1 peaks at 1.2.
Tween PunchScale(ObjectHandle object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Start<Punch>(object, kScale, seconds, punch, vibrato * seconds, elasticity);
}

Tween TweenPath(ObjectHandle object, std::vector<Vec2> points, float seconds, PathKind kind) {
  return Start<Journey>(object, kPosition, seconds, std::move(points), kind);
}

Tween TweenNumber(float from, float to, float seconds, Callback<void(float)> set) {
  // A run without a target is killed, so a callback that has no owner gets the player as its
  // target. The owner has to be read before the callback is moved into the effect.
  const Handle<Object> owner = set.Owner().IsSet() ? set.Owner() : Handle<Object>(Service<TweenPlayer>());
  return TweenRun::Start(owner, 0, seconds, std::make_unique<Count>(from, to, std::move(set)));
}

}  // namespace engine
