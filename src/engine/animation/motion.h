#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {

enum class MotionKind { Pulse, Spin, Sway, Bob, Blink, FadeIn, PopIn, SlideIn, Scale };
ENUM_NAMES(MotionKind, Pulse, Spin, Sway, Bob, Blink, FadeIn, PopIn, SlideIn, Scale)

// A tween that a template asks for, as in `Motion: {kind: Pulse}`. It plays each time its object is shown and
// puts the object back as it was when that is hidden. docs/content.md lists the kinds and their defaults.
class Motion : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }

  // Starts afresh from the object's resting state.
  void Play();
  void Stop();

  MotionKind kind = MotionKind::Pulse;
  // A scale, an angle, an offset or an alpha, as the kind has it. What is left unset has the kind's default.
  std::optional<Vec2> amount;
  std::optional<float> seconds;
  std::optional<Easing> ease;
  float delay = 0;
  bool unscaled = true;

 private:
  Vec2 Read() const;
  void Write(Vec2 value) const;
  Vec2 Displaced(Vec2 by) const;

  Tween _tween;
  Vec2 _rest;
};

}  // namespace engine
