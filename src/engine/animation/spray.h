#pragma once

#include "engine/core/math.h"

namespace engine {

class Fields;

// Turns a bone's one part into a handful that fly apart: sparks, smoke, coins. It keeps no state; where each
// piece is follows from the progress alone, so an animation keys it like any other number. A Vec2 here is a
// range, and lengths and angles are the drawing's (y down, clockwise).
struct Spray {
  void Describe(Fields& fields);
  bool IsShowing(float progress) const { return stream || (progress > 0 && progress < 1); }
  // Where a piece is, relative to the bone's pivot. Its scale is zero before it appears and after it has
  // gone.
  Affine Piece(int index, float progress) const;

  int count = 6;
  Vec2 distance{60, 120};
  Vec2 size{0.7f, 1.1f};
  float direction = -90;
  float spread = 360;
  Vec2 area;            // the width and height over which the pieces start
  float fall = 0;       // how far they have dropped at the end
  float spin = 0;       // the most that one turns
  bool align = false;   // turns pieces, drawn pointing right, along their way
  bool stream = false;  // the pieces follow one another, so that progress 1 loops into progress 0
  uint32_t seed = 0;
};

}  // namespace engine
