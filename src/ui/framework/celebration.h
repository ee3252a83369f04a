#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace tarnwick {

// Marks a small success. Each particle emitter below it throws its burst, its sound plays, and its subject,
// which must rest at scale 1, jumps.
class Celebration : public Component {
 public:
  void Play();
  void Describe(Fields& fields) override;

 private:
  ObjectHandle _subject;
  int _sound = 0;
  Tween _jump;
};

}  // namespace tarnwick
