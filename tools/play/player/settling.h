#pragma once

#include "engine/scene/scene_object.h"

namespace play {

// Whether the object, or anything below it, is still being moved by something that comes to a stop by
// itself: a tween on one of the objects or their components (a pop-in, a slide, a fade) or a skeleton that
// plays an animation once, or has one waiting. Motion that loops for good (a bob, a glow, a spinning ray)
// never stops, so it belongs to the resting look and does not count; nor does motion whose clock stands
// still, as a paused tween's or a scaled one's while the game's time is stopped. Cheap enough for every
// frame.
bool IsSettling(const engine::SceneObject& root);

}  // namespace play
