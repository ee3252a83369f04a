#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace play {

// The active object at a path such as "MainView/SafeArea/Menu/#2". The first step is the name of any active
// object, the one nearest to a root if there are several, and "#2" is the third active child. Empty if there
// is none.
engine::ObjectHandle FindPath(std::string_view path);
// The same, but throws an error that says where the path breaks off.
engine::ObjectHandle RequirePath(std::string_view path);

// The step that leads from an object's parent to it: its name, or its number where that is ambiguous.
std::string StepTo(const engine::SceneObject& object);

// Where an object is on the screen, through the camera that draws it. One without a rectangle is a point.
engine::Rect PlaceOnScreen(const engine::SceneObject& object);

}  // namespace play
