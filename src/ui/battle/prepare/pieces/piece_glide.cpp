/*
 * Turns a jump into an offset and a scale that fade out over kGlideSeconds. Begin and Pop leave a
 * request, which OnLayoutDone measures against the new pose.
 */
#include "ui/battle/prepare/pieces/piece_glide.h"

#include "engine/animation/easing.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(PieceGlide);

void PieceGlide::Describe(Fields& fields) { fields("parts", _parts); }

void PieceGlide::OnWake() {
  for (const ObjectHandle part : _parts) _restPositions.push_back(part->LocalPosition());
}

void PieceGlide::Pop(float fromScale) {
  _popScale = fromScale;
  Begin();
}

void PieceGlide::MeasureJump() {
  // Expresses the last drawn pose in the new local space: drawn at x 300 with the host now at 100,
  // unscaled, the offset is 200. Without an earlier pose the identity gives no jump.
  const Affine drawn = _drawnPose ? Host().LocalToWorld().Inverse() * *_drawnPose : Affine{};
  _startOffset = drawn.origin;
  _startScale = std::exchange(_popScale, {}).value_or(Length(drawn.x));
  _progress = 0;
}

void PieceGlide::OnLayoutDone() {
  if (std::exchange(_hasJumped, false)) MeasureJump();
  // Read before the step, so the frame that reaches 1 still writes the rest pose.
  const bool isGliding = _progress < 1;
  _progress = Clamp01(_progress + Time::UnscaledDelta() / kGlideSeconds);
  const Vec2 offset = _startOffset * (1 - Eased(Easing::OutCubic, _progress));
  const float scale = Lerp(_startScale, 1.f, Eased(Easing::OutBack, _progress));
  // Kept up to date at rest too, since the next jump starts from it.
  _drawnPose = Host().LocalToWorld() * Affine::FromPose(offset, 0, Vec2(scale));
  if (!isGliding) return;

  for (size_t i = 0; i < _parts.size(); ++i) {
    _parts[i]->SetLocalPosition(offset + _restPositions[i] * scale);
    _parts[i]->SetLocalScale(scale);
  }
}

}  // namespace tarnwick
