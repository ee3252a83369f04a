#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tarnwick {
class BaseController;
}

namespace play {

// The game's windows, by the names of their views. Before start-up has made the window manager there are
// none.

// Bottom first.
std::vector<std::string> ShownViews();
engine::Handle<tarnwick::BaseController> FindWindow(std::string_view view);
inline bool IsShown(std::string_view view) { return static_cast<bool>(FindWindow(view)); }
// Shown, no longer fading in, and with nothing in it still coming to a stop (see IsSettling).
bool IsAtRest(std::string_view view);
// Whether the shown window that holds the object, if one does, is at rest.
bool IsWindowAtRest(const engine::SceneObject& object);
// Not shown, and no longer fading out.
bool IsGone(std::string_view view);

}  // namespace play
