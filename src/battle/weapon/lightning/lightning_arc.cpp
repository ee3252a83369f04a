/*
 * Redraws a jagged line about every 0.05 seconds along a curve given by four objects. OnLateUpdate
 * counts down, then hands the LineRenderer the current Thickness and fresh points from Zigzag,
 * which samples CurveAt and pushes the corners out to alternating sides.
 */
#include "battle/weapon/lightning/lightning_arc.h"

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

constexpr float kRedrawSeconds = 0.05f;
constexpr float kStrokeLength = 1.1f;
constexpr int kFewestStrokes = 3;
// How far a corner lies beside the curve, and by what part of a stroke it may slip along it.
constexpr float kLeastSwing = 0.2f;
constexpr float kMostSwing = 0.8f;
constexpr float kSlip = 0.25f;

}  // namespace

REGISTER_COMPONENT(LightningArc);

void LightningArc::Describe(Fields& fields) {
  fields("Thickness", Thickness);
  fields("curve", _curve);
}

void LightningArc::OnLateUpdate() {
  _untilRedraw -= Time::Delta();
  if (_untilRedraw > 0) return;
  _untilRedraw = kRedrawSeconds;
  const auto line = Host().Require<LineRenderer>(".");
  line->width = Thickness;
  line->points = Zigzag();
}

Vec2 LightningArc::CurveAt(float fraction) const {
  const auto along = [&](size_t leg) {
    return Lerp(_curve.at(leg)->Position(), _curve.at(leg + 1)->Position(), fraction);
  };
  // Blends neighbouring points, then the blends, down to one point; 0 gives the start and 1 the
  // end, while the bends only pull the curve.
  return Lerp(Lerp(along(0), along(1), fraction), Lerp(along(1), along(2), fraction), fraction);
}

std::vector<Vec2> LightningArc::Zigzag() const {
  const Vec2 span = CurveAt(1) - CurveAt(0);
  // A span of 2.2 comes to 2 strokes, raised to 3.
  const int strokes = std::max(ToInt(Length(span) / kStrokeLength), kFewestStrokes);
  Vec2 side = Rotated(Normalized(span), 90);
  std::vector<Vec2> points{CurveAt(0)};
  for (int corner = 1; corner < strokes; ++corner, side = -side) {
    // A slip of at most a quarter stroke each way leaves half a stroke between corners, so they
    // keep their order.
    const float fraction =
        (static_cast<float>(corner) + Random::Range(-kSlip, kSlip)) / static_cast<float>(strokes);
    points.push_back(CurveAt(fraction) + side * Random::Range(kLeastSwing, kMostSwing));
  }
  points.push_back(CurveAt(1));
  return points;
}

}  // namespace tarnwick
