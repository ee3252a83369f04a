#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

enum class LoopKind { Restart, Yoyo };
ENUM_NAMES(LoopKind, Restart, Yoyo)

enum class PathKind { Linear, Spline };

inline constexpr int kEndless = -1;

// Refers to a change of one value over time, made by the functions below:
//   TweenScale(panel, 1, 0.3f).Ease(Easing::OutBack).Unscaled().OnComplete({this, &View::OnShown});
// A tween plays at once, on scaled time, with Easing::OutQuad, whether or not its target is active, and reads
// its start value when its delay ends. It is gone once it completes, is killed or loses its target; every
// call on it is then harmless, as it is on an empty Tween. Dropping it stops nothing.
//
// The newest tween on a property wins: an older one still keeps time and completes, but moves nothing any
// more (an endless one carries on once the newer one is over).
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle<Object> run) : _run(run) {}

  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  // How often it plays in all, or kEndless. With Yoyo every second play runs backwards.
  Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
  Tween Unscaled(bool unscaled = true) const;
  // Called when the delay has ended, before anything moves.
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  void Play() const;
  void Pause() const;
  // Ends it where it is, without completing.
  void Kill() const;

  bool IsAlive() const { return static_cast<bool>(_run); }
  bool IsPlaying() const;

 private:
  Handle<Object> _run;
};

Tween TweenPosition(ObjectHandle object, Vec2 worldPosition, float seconds);
Tween TweenLocalPosition(ObjectHandle object, Vec2 to, float seconds);
Tween TweenLocalX(ObjectHandle object, float to, float seconds);
Tween TweenLocalY(ObjectHandle object, float to, float seconds);
Tween TweenAnchoredPosition(ObjectHandle object, Vec2 to, float seconds);
Tween TweenLocalRotation(ObjectHandle object, float degrees, float seconds);
Tween TweenScale(ObjectHandle object, Vec2 to, float seconds);
Tween TweenScale(ObjectHandle object, float to, float seconds);
Tween TweenScaleX(ObjectHandle object, float to, float seconds);
Tween TweenScaleY(ObjectHandle object, float to, float seconds);
Tween TweenSize(ObjectHandle object, Vec2 sizeDelta, float seconds);
// Fades the object's canvas group or, if it has none, whatever it draws.
Tween TweenAlpha(ObjectHandle object, float to, float seconds);
// Its target is the callback's owner.
Tween TweenNumber(float from, float to, float seconds, Callback<void(float)> set);

// From where the object is through the given world positions, at an even speed.
Tween TweenPath(ObjectHandle object, std::vector<Vec2> points, float seconds,
                PathKind kind = PathKind::Linear);

// A jolt that dies away and leaves the value as it was. `vibrato` is swings a second (there is always one out
// and one back); `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchPosition(ObjectHandle object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(ObjectHandle object, float degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(ObjectHandle object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

void KillTweens(Handle<Object> target);
// Kills the tweens of an object and of every object below it.
void KillTweensInTree(ObjectHandle root);

}  // namespace engine
