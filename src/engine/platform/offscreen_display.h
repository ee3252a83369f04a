#pragma once

#include "engine/platform/window.h"
#include "engine/render/graphics_device.h"

namespace engine {

// Draws with the renderer that ships, but needs no display and no graphics card.
class OffscreenDisplay {
 public:
  Picture Capture(const Frame& frame, Vec2 size) { return _device.Capture(frame, size); }
  const DrawPrices& Prices() const { return _device.Prices(); }

 private:
  VideoSystem _video{VideoSystem::Output::Offscreen};
  Window _window{_video, "", Vec2(64)};
  GraphicsDevice _device;
};

// The scene as it stands, at the application's screen size. The first picture of a run opens its
// OffscreenDisplay.
Picture TakePicture();

}  // namespace engine
