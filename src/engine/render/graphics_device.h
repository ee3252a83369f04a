#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/render/shader_family.h"
#include "engine/render/texture.h"

namespace engine {

class Batch;
struct Frame;

// Draws frames with OpenGL ES 3. It needs a current context for as long as it is used, and leaves it to that
// context's end to free what it made. Textures may outlive it.
class GraphicsDevice {
 public:
  GraphicsDevice();

  // Fills a rectangle of the window, in pixels, and blackens the rest.
  void Draw(const Frame& frame, const Rect& viewport);
  // The same off screen, into a picture of any size.
  Picture Capture(const Frame& frame, Vec2 size);

 private:
  void DrawBatch(const Batch& batch);
  void Bind(const Texture& texture);

  std::shared_ptr<const bool> _alive = std::make_shared<bool>();
  ShaderFamily _shaders;
  Texture _white;
};

}  // namespace engine
