#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Fields;

// Turns a bone's one part into a handful that fly apart: sparks, smoke, coins. Where each piece is follows
// from the progress alone, so an animation keys it like any other number. A Vec2 here is a range, and
// lengths and angles are the drawing's (y down, clockwise).
struct Spray {
  void Describe(Fields& fields);
  // Draws each piece's own course from `seed` once, as every skeleton of the rig shares it. Call it again
  // after changing any field.
  void Seed(uint32_t seed);
  bool IsShowing(float progress) const { return stream || (progress > 0 && progress < 1); }
  // Where a piece is, relative to the bone's pivot. Its scale is zero before it appears, after it has gone,
  // and for a piece that was not scattered.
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

 private:
  // What a piece draws by chance, and what follows from that alone.
  struct Course {
    float life;  // the share of a burst that it lasts
    Vec2 start;
    Vec2 way;  // a unit vector
    float reach;
    float facing;  // in degrees, before its spin
    Vec2 facingRight;
    float spinTurn;
    float size;
  };

  std::vector<Course> _courses;
};

}  // namespace engine
