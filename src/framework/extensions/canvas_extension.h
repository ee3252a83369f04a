#pragma once

#include <string_view>

#include "engine/ui/canvas.h"
#include "framework/prelude.h"

// Where an object below a canvas is on the screen, and how pixels compare with the canvas's units.
namespace tarnwick::SceneObject_Extension {

inline Handle<Canvas> GetCanvas(ObjectHandle obj) { return obj ? obj->GetInParents<Canvas>() : nullptr; }
Handle<Camera> GetCamera(ObjectHandle obj);

// The object's position on a screen of this many pixels.
Vec2 GetUIScreenPosition(ObjectHandle ui, float pixelW, float pixelH);

// The reference resolution over the screen's size. It is that of obj's canvas, else of the canvas of that
// name, else of the one named "Canvas"; with none it is a logged error, and 0.
float GetRateX(ObjectHandle obj, std::string_view canvasName = {});
float GetRateY(ObjectHandle obj, std::string_view canvasName = {});
// The larger of the two.
float GetRate(ObjectHandle obj, std::string_view canvasName = {});
Vec2 GetRealScreenSize(ObjectHandle obj);

}  // namespace tarnwick::SceneObject_Extension

namespace tarnwick::RectTransformExtension {

// In pixels from the top left of the screen, with y down.
Rect RectTransformToScreenSpace(ObjectHandle rect, bool cutDecimals = false);
// The same times GetRate.
Rect RectTransformToRealScreenSpace(ObjectHandle rect);

}  // namespace tarnwick::RectTransformExtension
