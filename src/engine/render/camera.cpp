/*
 * Frames the world for a camera and converts points between it and the screen. UnzoomedView fits
 * the view to the screen's shape, View cuts the zoomed part out of it, and both conversions go
 * through View, so that they undo each other. The renderer holds the cameras to search, from
 * OnEnable to OnDisable.
 */
#include "engine/render/camera.h"

#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void ReadValue(const Json& json, LayerSet& layers) {
  if (!json.IsArray()) throw ContentError("expected a list of layers");
  // The list replaces the default mask instead of adding to it.
  layers.mask = 0;
  for (const Json& name : json.Items()) layers.mask |= MaskOf(name.String());
}

Handle<Camera> Camera::Main() {
  for (Camera* camera : Service<Renderer>().EnabledCameras()) {
    if (camera->Host().tag == "MainCamera") return camera;
  }
  return {};
}

Handle<Camera> Camera::Seeing(int layer) {
  Handle<Camera> topmost;
  for (Camera* camera : Service<Renderer>().CamerasInOrder()) {
    // Later cameras draw over earlier ones, so the last match stays.
    if (camera->Sees(layer)) topmost = camera;
  }
  return topmost;
}

Rect Camera::UnzoomedView() const {
  const Vec2 screen = ScreenSize();
  // The larger number of world units per pixel wins: on 1000 by 2000 pixels, size 5 and leastWidth
  // 8 give max(0.005, 0.008), a view of 8 by 16.
  return Rect::Around(Host().Position(),
                      screen * std::max(2 * orthographicSize / screen.y, leastWidth / screen.x));
}

Rect Camera::View() const {
  Rect whole = UnzoomedView();
  if (zoom <= 1) return whole;
  const Vec2 size = whole.Size() / zoom;
  // Zoom 2 on a view 10 wide shows 5 of it, starting 2.5 in for focus 0.5 and 5 in for focus 1, so
  // it stays inside the whole.
  const Vec2 min = whole.min + (whole.Size() - size) * glm::clamp(zoomFocus, Vec2(0), Vec2(1));
  return {min, min + size};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Rect view = View();
  return (point - view.min) / view.Size() * ScreenSize();
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  const Rect view = View();
  return view.min + point / ScreenSize() * view.Size();
}

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("leastWidth", leastWidth);
  fields("depth", depth);
  fields("background", background);
  fields("layers", layers);
  fields("hiddenLayers", hiddenLayers);
  fields("isOverlay", isOverlay);
  fields("stack", stack);
  fields("zoom", zoom);
  fields("zoomFocus", zoomFocus);
}

void Camera::OnEnable() { Service<Renderer>().Add(*this); }

void Camera::OnDisable() { Service<Renderer>().Remove(*this); }

}  // namespace engine
