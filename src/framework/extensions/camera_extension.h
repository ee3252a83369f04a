#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/prelude.h"

namespace tarnwick::Camera_Extension {

// The library takes no pictures: this always gives null.
inline std::unique_ptr<Texture> Capture(const Camera&) { return nullptr; }

}  // namespace tarnwick::Camera_Extension
