/*
 * Measures where objects below a canvas lie on the screen and how its units compare with pixels.
 * The rate functions and the real sizes rest on Rates, which finds a canvas and divides its
 * reference resolution by the screen's size. Nothing is cached, so every rate asked for looks the
 * canvas up and logs again.
 */
#include "framework/extensions/canvas_extension.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/extensions/vector_extension.h"

namespace tarnwick {

using Vector_Extension::ScreenSize;

namespace SceneObject_Extension {
namespace {

Vec2 Rates(ObjectHandle obj, std::string_view canvasName) {
  Handle<Canvas> canvas = GetCanvas(obj);
  if (!canvas && !canvasName.empty()) canvas = GetCanvas(CurrentScene().Find(canvasName));
  if (!canvas) canvas = GetCanvas(CurrentScene().Find("Canvas"));
  if (!canvas) {
    LogError("Canvas is null");
    return {};
  }
  const auto scaler = canvas->Host().GetInParents<CanvasScaler>();
  const Vec2 screen = ScreenSize();
  // Without a scaler the screen stands in for the reference, so both rates come out as 1. A
  // reference of 1000 by 2000 on a screen of 500 by 500 gives 2 and 4.
  const Vec2 reference = scaler ? scaler->referenceResolution : screen;
  const Vec2 rates = reference / screen;
  LogInfo(Format("Rate: {0}, Resolution: {1},{2} . Screen: {3},{4}",
                 Format("({0:F2}, {1:F2})", rates.x, rates.y), reference.x, reference.y, screen.x, screen.y));
  return rates;
}

}  // namespace

Handle<Camera> GetCamera(ObjectHandle obj) {
  const Handle<Canvas> canvas = GetCanvas(obj);
  return canvas ? canvas->WorldCamera() : nullptr;
}

Vec2 GetUIScreenPosition(ObjectHandle ui, float pixelW, float pixelH) {
  const Handle<Camera> camera = GetCamera(ui);
  // Without a camera the position is taken to be in screen pixels already.
  const Vec2 onScreen = camera ? camera->WorldToScreen(ui->Position()) : ui->Position();
  return onScreen / ScreenSize() * Vec2(pixelW, pixelH);
}

float GetRateX(ObjectHandle obj, std::string_view canvasName) { return Rates(obj, canvasName).x; }

float GetRateY(ObjectHandle obj, std::string_view canvasName) { return Rates(obj, canvasName).y; }

float GetRate(ObjectHandle obj, std::string_view canvasName) {
  const Vec2 rates = Rates(obj, canvasName);
  return std::max(rates.x, rates.y);
}

Vec2 GetRealScreenSize(ObjectHandle obj) { return ScreenSize() * GetRate(obj); }

}  // namespace SceneObject_Extension

Rect RectTransformExtension::RectTransformToScreenSpace(ObjectHandle rect, bool cutDecimals) {
  Rect area = ScreenRectOf(*rect);
  if (cutDecimals) area = {glm::trunc(area.min), glm::trunc(area.max)};
  const float height = ScreenSize().y;
  // The flip swaps the two edges, so that min stays the smaller corner: on a screen 1000 high, y
  // from 100 to 300 becomes 700 to 900.
  return {{area.min.x, height - area.max.y}, {area.max.x, height - area.min.y}};
}

Rect RectTransformExtension::RectTransformToRealScreenSpace(ObjectHandle rect) {
  const Rect area = RectTransformToScreenSpace(rect);
  const float rate = SceneObject_Extension::GetRate(rect);
  return {area.min * rate, area.max * rate};
}

}  // namespace tarnwick
