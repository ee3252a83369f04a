/*
 * Anchors the host to the safe area as fractions of the screen, then hangs a bar outside each
 * adapted edge to cover the inset. Fit and OnStart both take their limits from SafePixels, so the
 * bars' heights match the anchors.
 */
#include "framework/safe_area_component.h"

#include "engine/core/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "framework/extensions/rect_transform_extension.h"
#include "framework/extensions/vector_extension.h"

namespace tarnwick {

using namespace RectTransformExtension;
using Vector_Extension::ScreenSize;

REGISTER_COMPONENT(SafeAreaComponent);

void SafeAreaComponent::Describe(Fields& fields) {
  fields("isAdaptTop", isAdaptTop);
  fields("topColor", topColor);
  fields("isAdaptBottom", isAdaptBottom);
  fields("bottomColor", bottomColor);
  fields("bottomMinHeight", bottomMinHeight);
}

Rect SafeAreaComponent::SafePixels() const {
  Rect safe = App().SafeArea();
  // The larger of the device's inset and the minimum wins: with an inset of 30 pixels, a minimum
  // of 40 units and 2 pixels per unit, the edge lies at 80.
  safe.min.y = std::max(safe.min.y, bottomMinHeight * PixelsPerUnit());
  return safe;
}

void SafeAreaComponent::Fit() {
  const Vec2 screen = ScreenSize();
  const Rect safe = SafePixels();
  Host().SetAnchors(isAdaptBottom ? safe.min / screen : Vec2(0), isAdaptTop ? safe.max / screen : Vec2(1));
  // Zero offsets put the edges exactly on the anchors.
  SetOffsets(Host(), {}, {});
}

void SafeAreaComponent::OnStart() {
  Fit();
  const Vec2 screen = ScreenSize();
  const Rect safe = SafePixels();
  if (isAdaptTop) {
    const ObjectHandle bar = AddBar("TopSafe", topColor, screen.y - safe.max.y);
    SetAnchor(bar, AnchorPresets::HorStretchTop);
    // With its bottom edge as pivot, the bar grows upwards from the host's top, out of the safe
    // area.
    SetPivot(bar, PivotPresets::BottomCenter);
  }
  if (isAdaptBottom) {
    const ObjectHandle bar = AddBar("BottomSafe", bottomColor, safe.min.y);
    SetAnchor(bar, AnchorPresets::HorStretchBottom);
    SetPivot(bar, PivotPresets::TopCenter);
  }
}

float SafeAreaComponent::PixelsPerUnit() const {
  const auto scaler = Host().GetInParents<CanvasScaler>();
  // Only the width counts: 1080 pixels over a reference width of 720 give 1.5. Without a scaler, a
  // unit is a pixel.
  return scaler ? ScreenSize().x / scaler->referenceResolution.x : 1;
}

ObjectHandle SafeAreaComponent::AddBar(std::string name, Color color, float pixels) const {
  const ObjectHandle bar = SceneObject::Create(std::move(name), Host());
  bar->SetSizeDelta({0, pixels / PixelsPerUnit()});
  bar->Add<Image>()->color = color;
  return bar;
}

}  // namespace tarnwick
