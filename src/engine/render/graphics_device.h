#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/drawn_regions.h"
#include "engine/render/picture.h"
#include "engine/render/shader_family.h"
#include "engine/render/texture.h"

namespace engine {

struct Frame;
class GlTexture;

// Draws frames with OpenGL ES 3. It needs a current context for as long as it is used, and leaves it to that
// context's end to free what it made. Textures may outlive it. When its pictures outgrow a budget, it drops
// those that were drawn longest ago, and fetches them again if they are needed. An atlas page is uploaded at
// the size that the screen shows it at, and again larger if it is drawn larger. A picture has a copy at half
// size only once it is drawn below half size. A call of one picture leaves out the squares of the screen
// where it samples only clear texels, when its device's prices say that this is worth the calls.
class GraphicsDevice {
 public:
  GraphicsDevice();

  // Fills a rectangle of the window, in pixels, and the rest with the frame's background.
  void Draw(const Frame& frame, const Rect& viewport);
  // The same off screen, into a picture of any size.
  Picture Capture(const Frame& frame, Vec2 size);

  // What the pictures now in the driver take there, in bytes, glyphs left out.
  size_t PictureBytes() const;
  // What drawing costs with this driver, for the frames' batches.
  const DrawPrices& Prices() const { return _prices; }

 private:
  void DrawBatch(const Batch& batch);
  void DrawCut(const Batch& batch, const DrawCall& call);
  std::unordered_map<const Texture*, Batch::Scales> ScalesOf(const Batch& batch) const;
  void Bind(const Texture& texture, Batch::Scales scales);
  void AddHalf(GlTexture& copy);
  void BindField(const Texture& field, GlTexture& copy);
  void MakeRoomFor(size_t bytes);

  std::shared_ptr<std::vector<GlTexture*>> _textures = std::make_shared<std::vector<GlTexture*>>();
  uint64_t _frame = 0;
  glm::ivec2 _screen{0};  // the pixels of what is being drawn
  PixelRect _viewport;    // where in the framebuffer
  DrawPrices _prices;
  ShaderFamily _shaders;
  Texture _white;
};

}  // namespace engine
