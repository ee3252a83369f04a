/*
 * Moves the camera smoothly after a target within set bounds, and lays a fading shake over that.
 * The shake is an offset kept in _jolt, taken off and put on again around each follow step.
 */
#include "battle/view/constrained_camera.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace tarnwick {
namespace {

Handle<Camera> FindUICamera() {
  const ObjectHandle object = CurrentScene().Find("UICamera");
  return object ? object->Get<Camera>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ConstrainedCameraFollow);
REGISTER_COMPONENT(ConstrainedCameraEX);

void ConstrainedCameraFollow::Describe(Fields& fields) {
  fields("target", target);
  fields("offset", offset);
  fields("min", min);
  fields("max", max);
  fields("smoothing", smoothing);
}

void ConstrainedCameraFollow::OnLateUpdate() {
  if (!target) return;
  const Vec2 desired = glm::clamp(target->Position() + offset, min, max);
  // With a smoothing of 5 and a frame of 0.02 seconds the camera covers a tenth of the remaining
  // way. The clamp stops a long frame from overshooting.
  Host().SetPosition(Lerp(Host().Position(), desired, Clamp01(smoothing * Time::Delta())));
}

void ConstrainedCameraEX::Shake(const CameraShake& shake) {
  _shake = shake;
  _shakeLeft = shake.seconds;
  // Makes the next frame pick a direction at once. _jolt is left alone, since it is still part of
  // the camera's position.
  _untilSwing = 0;
}

void ConstrainedCameraEX::OnLateUpdate() {
  // Takes back the last jolt first, so that the follow step starts from the unshaken position and
  // jolts do not add up.
  Host().Translate(-_jolt);
  ConstrainedCameraFollow::OnLateUpdate();
  _jolt = AdvanceShake();
  Host().Translate(_jolt);
}

Vec2 ConstrainedCameraEX::AdvanceShake() {
  _shakeLeft -= Time::Delta();
  if (_shakeLeft <= 0) return {};
  _untilSwing -= Time::Delta();
  if (_untilSwing <= 0) {
    _untilSwing = 1 / _shake.vibrato;
    // Swings to roughly the opposite side: from 90 with a randomness of 60, the next angle lies
    // between 210 and 330.
    _swingAngle = std::fmod(_swingAngle + 180 + Random::Range(-_shake.randomness, _shake.randomness), 360.f);
  }
  return DirectionOf(_swingAngle) * _shake.strength * (_shakeLeft / _shake.seconds);
}

void ConstrainedCameraEX::OnEnable() {
  const auto overlay = FindUICamera();
  if (!overlay) return;
  overlay->isOverlay = true;
  auto& stack = Host().Get<Camera>()->stack;
  // Enabling the camera again must not stack the overlay twice.
  if (std::ranges::find(stack, overlay) == stack.end()) stack.push_back(overlay);
}

void ConstrainedCameraEX::OnDestroy() {
  if (const auto overlay = FindUICamera()) overlay->isOverlay = false;
}

}  // namespace tarnwick
