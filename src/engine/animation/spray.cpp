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

Affine Spray::Piece(int index, float progress) const {
  Scatter scatter(seed + index);
  const float turn = progress + float(index) / count;
  const float age = stream ? turn - std::floor(turn) : Clamp01(progress / scatter.Within(kLifeInBurst));
  // A burst gives each piece a sector of its own, so that they never bunch.
  const float across = stream ? scatter.Unit() : (index + scatter.Within({0.15f, 0.85f})) / count;
  const float angle = direction + spread * (across - 0.5f);
  const float travelled = scatter.Within(distance) * (stream ? age : Eased(Easing::OutCubic, age));
  const Vec2 position = scatter.Inside(area) + DirectionOf(angle) * travelled + Vec2(0, fall * age * age);
  const float rotation = (align ? angle : 0) + spin * scatter.Signed() * age;
  return Affine::FromPose(position, rotation, Vec2(scatter.Within(size) * SizeAt(age)));
}

}  // namespace engine
