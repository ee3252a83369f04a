#include "battle/view/constrained_camera.h"

#include <algorithm>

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
  Host().SetPosition(Lerp(Host().Position(), desired, Clamp01(smoothing * Time::Delta())));
}

void ConstrainedCameraEX::OnEnable() {
  const auto overlay = FindUICamera();
  if (!overlay) return;
  overlay->isOverlay = true;
  auto& stack = Host().Get<Camera>()->stack;
  if (std::ranges::find(stack, overlay) == stack.end()) stack.push_back(overlay);
}

void ConstrainedCameraEX::OnDestroy() {
  if (const auto overlay = FindUICamera()) overlay->isOverlay = false;
}

}  // namespace tarnwick
