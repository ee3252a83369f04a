#include "engine/animation/spray.h"

#include "engine/animation/easing.h"
#include "engine/animation/scatter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Shares of a piece's life.
constexpr float kGrowing = 0.12f;
constexpr float kShrinking = 0.55f;
constexpr Vec2 kLifeInBurst{0.7f, 1};
// Where a piece is that is not out.
constexpr Affine kNowhere{Vec2(0), Vec2(0), Vec2(0)};

float SizeAt(float age) {
  return Eased(Easing::OutQuad, age / kGrowing) * Eased(Easing::OutQuad, (1 - age) / kShrinking);
}

}  // namespace

void Spray::Describe(Fields& fields) {
  fields("count", count);
  fields("distance", distance);
  fields("size", size);
  fields("direction", direction);
  fields("spread", spread);
  fields("area", area);
  fields("fall", fall);
  fields("spin", spin);
  fields("align", align);
  fields("stream", stream);
}

void Spray::Seed(uint32_t seed) {
  _courses.clear();
  for (int index = 0; index < count; ++index) {
    Scatter scatter(seed + index);
    Course& course = _courses.emplace_back();
    course.life = stream ? 1 : scatter.Within(kLifeInBurst);
    // A burst gives each piece a sector of its own, so that they never bunch.
    const float across = stream ? scatter.Unit() : (index + scatter.Within({0.15f, 0.85f})) / count;
    const float angle = direction + spread * (across - 0.5f);
    course.way = DirectionOf(angle);
    course.reach = scatter.Within(distance);
    course.start = scatter.Inside(area);
    course.facing = align ? angle : 0;
    course.facingRight = DirectionOf(course.facing);
    course.spinTurn = spin * scatter.Signed();
    course.size = scatter.Within(size);
  }
}

Affine Spray::Piece(int index, float progress) const {
  // A piece of a burst has shrunk to nothing once its life is over.
  if (index < 0 || index >= std::ssize(_courses) || (!stream && progress >= _courses[index].life))
    return kNowhere;
  const Course& course = _courses[index];
  const float turn = progress + float(index) / count;
  const float age = stream ? turn - std::floor(turn) : Clamp01(progress / course.life);
  const float travelled = course.reach * (stream ? age : Eased(Easing::OutCubic, age));
  const Vec2 position = course.start + course.way * travelled + Vec2(0, fall * age * age);
  const float scale = course.size * SizeAt(age);
  // Most pieces never spin, and their way of facing is worked out once.
  const Vec2 right =
      course.spinTurn == 0 ? course.facingRight : DirectionOf(course.facing + course.spinTurn * age);
  return {right * scale, Vec2{-right.y, right.x} * scale, position};
}

}  // namespace engine
