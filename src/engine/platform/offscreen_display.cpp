#include "engine/platform/offscreen_display.h"

#include "engine/core/application.h"
#include "engine/render/renderer.h"

namespace engine {

Picture TakePicture() {
  return Service<OffscreenDisplay>().Capture(Service<Renderer>().BuildFrame(), App().screenSize);
}

}  // namespace engine
