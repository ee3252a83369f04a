#include "engine/platform/offscreen_display.h"

#include "engine/core/application.h"
#include "engine/render/renderer.h"

namespace engine {

// The picture's frame is batched for the display's driver; the frames that nobody draws keep their prices.
Picture TakePicture() {
  OffscreenDisplay& display = Service<OffscreenDisplay>();
  Renderer& renderer = Service<Renderer>();
  const DrawPrices kept = renderer.Prices();
  renderer.SetPrices(display.Prices());
  try {
    Picture picture = display.Capture(renderer.BuildFrame(), App().screenSize);
    renderer.SetPrices(kept);
    return picture;
  } catch (...) {
    renderer.SetPrices(kept);
    throw;
  }
}

}  // namespace engine
