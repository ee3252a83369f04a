#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// What one tween does to its target; the timing is TweenRun's.
class TweenEffect {
 public:
  virtual ~TweenEffect() = default;

  // Reads the start value.
  virtual void Begin() {}
  virtual void Apply(float fraction, Easing easing) = 0;
  // A newer tween is about to read the same property and take it over.
  virtual void GiveWay() {}
};

// The clock and settings of one tween. Game code sees it only through Tween.
class TweenRun : public Object {
 public:
  // A bit for each number of the target that the effect writes.
  using Channels = uint32_t;

  static Tween Start(Handle<Object> target, Channels channels, float seconds,
                     std::unique_ptr<TweenEffect> effect);

  void Kill() { MarkDestroyed(); }
  void Advance();

  Handle<Object> target;
  Easing easing = Easing::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  bool unscaled = false;
  bool paused = false;
  Action onStart;
  Action onComplete;

 private:
  void Begin();
  void TakeOver(TweenRun& older) const;
  float FractionAt(double plays) const;

  std::unique_ptr<TweenEffect> _effect;
  Channels _channels = 0;
  float _seconds = 0;
  double _elapsed = 0;
  bool _begun = false;
  bool _overruled = false;
};

// Owns the tweens and advances them each frame, oldest first.
class TweenPlayer : public Object {
 public:
  TweenPlayer();

  std::vector<std::unique_ptr<TweenRun>> runs;

 private:
  void Advance();
};

}  // namespace engine
