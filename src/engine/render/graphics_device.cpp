#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include "engine/render/drawn_regions.h"
#include "engine/render/renderer.h"

namespace engine {

// A texture's place in the driver. It is on its device's list for as long as both exist.
class GlTexture : public GpuTexture {
 public:
  explicit GlTexture(const std::shared_ptr<std::vector<GlTexture*>>& list) : _list(list) {
    list->push_back(this);
  }
  ~GlTexture() override {
    if (const auto list = _list.lock()) {
      Drop();
      std::erase(*list, this);
    }
  }

  bool IsResident() const { return _id != 0; }
  void Bind() {
    if (!IsResident()) glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
  }
  void Drop() {
    glDeleteTextures(1, &_id);
    _id = 0;
    bytes = 0;
  }
  GLuint Id() const { return _id; }
  // Leaves its texture to the caller, who frees it.
  GLuint Release() { return std::exchange(_id, 0); }

  size_t bytes = 0;  // that dropping it would free; none for a distance field, which cannot be fetched again
  uint64_t lastFrame = 0;
  glm::ivec2 size{0};    // as uploaded
  bool hasHalf = false;  // a copy at half size
  PictureCells cells;    // of a picture, not of a distance field

 private:
  std::weak_ptr<std::vector<GlTexture*>> _list;
  GLuint _id = 0;
};

namespace {

constexpr int kChannels = 4;
constexpr size_t kPictureBudget = 48 << 20;
// A picture whose texels are drawn smaller than this along a side, in pixels, gets its copy at half size. The
// shader takes the copy from exactly half size on; the margin is for the driver's rounding of that.
constexpr float kHalfSizeFrom = 0.5f * 1.1f;

size_t BytesOfPicture(glm::ivec2 size, bool withHalf) {
  const size_t bytes = size_t{kChannels} * size.x * size.y;
  return withHalf ? bytes * 5 / 4 : bytes;
}

// A drawing program's name for a driver that draws on the processor.
bool IsSoftware(std::string_view renderer) {
  return std::ranges::any_of(std::array<std::string_view, 4>{"llvmpipe", "softpipe", "swrast", "SwiftShader"},
                             [&](std::string_view name) { return renderer.find(name) != std::string::npos; });
}

DrawPrices PricesOfDriver() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && IsSoftware(name) ? DrawPrices::Software() : DrawPrices{};
}

// Its bands go straight to the driver, which keeps its own copy anyway; on the way, the squares that they
// leave clear and those that they fill are noted.
void UploadBands(const Texture& texture, PictureCells& cells) {
  cells = PictureCells({texture.width, texture.height});
  ReadBands(texture, [&](const PixelBand& band) {
    cells.Add(band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.firstRow, texture.width, band.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.bytes.data());
  });
  cells.Finish();
}

// Draws all of one texture over a rectangle of another's, from their corners, as the driver's own work. What
// is being drawn to and the textures bound are left as they were.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize, GLenum filter) {
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  std::array<GLuint, 2> framebuffers{};
  glGenFramebuffers(framebuffers.size(), framebuffers.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, drawing);
  glDeleteFramebuffers(framebuffers.size(), framebuffers.data());
}

// The driver shrinks a picture by drawing it smaller, at a small part of the price of unpacking it. Its copy
// at full size lasts only while it does.
void UploadShrunk(const Texture& texture, glm::ivec2 size, PictureCells& cells) {
  GLint target = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &target);
  GLuint whole = 0;
  glGenTextures(1, &whole);
  glBindTexture(GL_TEXTURE_2D, whole);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width, texture.height);
  try {
    UploadBands(texture, cells);
  } catch (...) {
    glDeleteTextures(1, &whole);
    glBindTexture(GL_TEXTURE_2D, target);
    throw;
  }
  Blit(whole, {texture.width, texture.height}, target, size, GL_LINEAR);
  glDeleteTextures(1, &whole);
  glBindTexture(GL_TEXTURE_2D, target);
}

void SetFilters(bool withHalf) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withHalf ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

// Makes the bound texture's storage; with a half, a second level for it.
void MakeStorage(glm::ivec2 size, GLenum format, bool withHalf) {
  glTexStorage2D(GL_TEXTURE_2D, withHalf ? 2 : 1, format, size.x, size.y);
  SetFilters(withHalf);
}

// A picture gets at most one copy at half size, for what is drawn that small; a further one would bleed
// across an atlas.
void FillBoundTexture(const Texture& texture, glm::ivec2 size, bool withHalf, PictureCells& cells) {
  if (texture.IsDistanceField()) return MakeStorage(size, GL_R8, false);
  MakeStorage(size, GL_RGBA8, withHalf);
  if (size == glm::ivec2(texture.width, texture.height)) {
    UploadBands(texture, cells);
  } else {
    UploadShrunk(texture, size, cells);
  }
  if (withHalf) glGenerateMipmap(GL_TEXTURE_2D);
}

void Fill(const Texture& texture, GlTexture& copy, glm::ivec2 size, bool withHalf) {
  copy.size = size;
  copy.hasHalf = withHalf;
  copy.cells = {};
  Guarded([&] { FillBoundTexture(texture, size, withHalf, copy.cells); });
}

// Whether a picture uploaded at `size` has texels drawn below half size, by the fewest pixels that one of the
// picture's own texels covers.
bool IsDrawnBelowHalf(const Texture& texture, glm::ivec2 size, float leastScale) {
  const float shrunk = static_cast<float>(size.x) / static_cast<float>(std::max(texture.width, 1));
  return std::max(size.x, size.y) > 1 && leastScale < kHalfSizeFrom * shrunk;
}

// With a buffer bound, OpenGL takes a position in it where its signature says pointer.
const void* BufferPosition(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): never dereferenced
}

void DescribeAttribute(GLuint location, int count, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalized, sizeof(PackedVertex), BufferPosition(offset));
}

// What hides all beneath it is drawn without blending, so that a driver that draws in software can forget
// what it covers, the clear too, and need not read back what it overwrites.
void SetBlending(bool on) { on ? glEnable(GL_BLEND) : glDisable(GL_BLEND); }

// How far beyond a sample's texture coordinates, in texels of the picture's own size, the driver may read: a
// texel and its neighbour at the size uploaded, the texels of the half that those come from, and the texels
// that a shrunk copy was filtered from.
float ReachOf(const Texture& texture, glm::ivec2 uploaded) {
  constexpr float kUploadedTexels = 4;
  constexpr float kOwnTexels = 2;
  return kUploadedTexels * static_cast<float>(texture.width) / static_cast<float>(std::max(uploaded.x, 1)) +
         kOwnTexels;
}

// Whether each pixel's alpha is that of the texel it samples: no colour below full alpha, nothing added.
bool IsAtFullAlpha(const Batch& batch, const DrawCall& call) {
  constexpr uint8_t kFullAlpha = 255;
  const auto triangles = batch.Indices().subspan(call.firstIndex, call.indexCount);
  return std::ranges::all_of(triangles,
                             [&](uint32_t index) { return batch.Vertices()[index].color[3] == kFullAlpha; });
}

void DrawTriangles(const DrawCall& call) {
  glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT,
                 BufferPosition(call.firstIndex * sizeof(uint32_t)));
}

void ClearTo(const Color& color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

Picture ReadPixels(int width, int height) {
  const size_t rowSize = static_cast<size_t>(width) * kChannels;
  Picture picture{width, height, std::vector<uint8_t>(rowSize * height)};
  uint8_t* rows = picture.rgba.data();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows);
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(rows + y * rowSize, rows + (y + 1) * rowSize, rows + (height - 1 - y) * rowSize);
  }
  return picture;
}

}  // namespace

GraphicsDevice::GraphicsDevice()
    : _prices(PricesOfDriver()), _white{.width = 1, .height = 1, .readPixels = [] {
                                          return PixelBytes(kChannels, '\xff');
                                        }} {
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(PackedVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, dark));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, effects));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GraphicsDevice::Draw(const Frame& frame, const Rect& viewport) {
  const glm::ivec2 corner(viewport.min);
  const glm::ivec2 size(viewport.Size());
  glViewport(corner.x, corner.y, size.x, size.y);
  _viewport = {corner, size};
  // The bars beside a picture of another shape than the window's take the scene's own colour.
  ClearTo(frame.background);
  _screen = size;
  DrawBatch(frame.batch);
  // What the cover hides is fetched at the size the screen shows it; a page drawn larger later is fetched
  // again.
  for (const Texture* texture : frame.fetchAhead) Bind(*texture, {});
}

void GraphicsDevice::DrawBatch(const Batch& batch) {
  ++_frame;
  glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size_bytes(), batch.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.Indices().size_bytes(), batch.Indices().data(), GL_STREAM_DRAW);
  const auto scales = ScalesOf(batch);
  bool blending = true;
  for (const DrawCall& call : batch.Calls()) {
    for (int slot = 0; slot < call.textureCount; ++slot) {
      glActiveTexture(GL_TEXTURE0 + slot);
      const Texture* texture = call.textures[slot];
      Bind(texture ? *texture : _white, texture ? scales.at(texture) : Batch::Scales{});
    }
    _shaders.Use(call);
    if (call.isOpaque == blending) SetBlending(blending = !call.isOpaque);
    DrawCut(batch, call);
  }
  SetBlending(true);
}

// Where a picture's clear squares leave parts of the screen untouched, the call is drawn only over the rest,
// and where it samples only opaque squares at full alpha, without blending, if the device's prices say that
// the pixels left out or unblended are worth the calls more.
void GraphicsDevice::DrawCut(const Batch& batch, const DrawCall& call) {
  const Texture* texture = call.textureCount == 1 ? call.textures[0] : nullptr;
  const auto* copy =
      texture && texture->uploaded ? static_cast<const GlTexture*>(texture->uploaded.get()) : nullptr;
  if (!copy || !copy->IsResident() || texture->IsDistanceField()) return DrawTriangles(call);
  const DrawnRegions regions = FindDrawnRegions(batch, call, copy->cells, ReachOf(*texture, copy->size),
                                                _viewport, IsAtFullAlpha(batch, call));
  if (regions.drawn.empty()) return;
  const auto screen = static_cast<float>(_viewport.size.x) * static_cast<float>(_viewport.size.y);
  const float saved = (static_cast<float>(regions.skippedPixels) +
                       _prices.blending * static_cast<float>(regions.hidingPixels)) /
                      screen;
  if (saved <= _prices.call * static_cast<float>(regions.drawn.size() - 1)) return DrawTriangles(call);
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& rect : regions.drawn) {
    glScissor(rect.corner.x, rect.corner.y, rect.size.x, rect.size.y);
    if (rect.hides) SetBlending(false);
    DrawTriangles(call);
    if (rect.hides) SetBlending(true);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Over all of the frame's calls, so that a picture is fetched at the size and with the half that the whole
// frame needs before the first of them is drawn, and only once. A frame has a call for each texture that it
// draws on a software driver.
std::unordered_map<const Texture*, Batch::Scales> GraphicsDevice::ScalesOf(const Batch& batch) const {
  std::unordered_map<const Texture*, Batch::Scales> scales;
  for (const DrawCall& call : batch.Calls()) {
    const auto ofCall = batch.Magnifications(call, _screen);
    for (int slot = 0; slot < call.textureCount; ++slot) {
      if (call.textures[slot]) scales[call.textures[slot]].Include(ofCall[slot]);
    }
  }
  return scales;
}

// A picture uploaded smaller than it is now drawn is fetched again at the larger size; a larger one stays.
// One first drawn below half size gets its copy at that size then, and keeps it.
void GraphicsDevice::Bind(const Texture& texture, Batch::Scales scales) {
  if (!texture.uploaded) texture.uploaded = std::make_unique<GlTexture>(_textures);
  auto& copy = static_cast<GlTexture&>(*texture.uploaded);
  copy.lastFrame = _frame;
  if (texture.IsDistanceField()) return BindField(texture, copy);
  const glm::ivec2 size = glm::max(UploadSize(texture, _screen, scales.most), copy.size);
  if (copy.IsResident() && glm::any(glm::greaterThan(size, copy.size))) copy.Drop();
  const bool withHalf = (copy.IsResident() && copy.hasHalf) || IsDrawnBelowHalf(texture, size, scales.least);
  if (copy.IsResident() && withHalf && !copy.hasHalf) return AddHalf(copy);
  const bool isNew = !copy.IsResident();
  if (isNew) {
    MakeRoomFor(BytesOfPicture(size, withHalf));
    copy.bytes = BytesOfPicture(size, withHalf);
  }
  copy.Bind();
  if (isNew) Fill(texture, copy, size, withHalf);
}

// The driver copies what it has into a texture with room for the half, rather than unpacking it again.
void GraphicsDevice::AddHalf(GlTexture& copy) {
  MakeRoomFor(BytesOfPicture(copy.size, true) - copy.bytes);
  const GLuint single = copy.Release();
  copy.Bind();
  copy.hasHalf = true;
  copy.bytes = BytesOfPicture(copy.size, true);
  MakeStorage(copy.size, GL_RGBA8, true);
  Blit(single, copy.size, copy.Id(), copy.size, GL_NEAREST);
  glDeleteTextures(1, &single);
  glGenerateMipmap(GL_TEXTURE_2D);
}

// A distance field cannot be fetched again, so when it grows its rows are copied into the larger texture.
void GraphicsDevice::BindField(const Texture& field, GlTexture& copy) {
  const glm::ivec2 size(field.width, field.height);
  if (!copy.IsResident()) {
    copy.Bind();
    Fill(field, copy, size, false);
  } else if (copy.size != size) {
    const glm::ivec2 rows = copy.size;
    const GLuint smaller = copy.Release();
    copy.Bind();
    Fill(field, copy, size, false);
    Blit(smaller, rows, copy.Id(), rows, GL_NEAREST);
    glDeleteTextures(1, &smaller);
  } else {
    copy.Bind();
  }
  for (const TexturePatch& patch : field.takePatches()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
}

// What this frame or the last has drawn stays, so a screen that is over the budget is not fetched each frame.
void GraphicsDevice::MakeRoomFor(size_t bytes) {
  bytes += PictureBytes();
  std::ranges::sort(*_textures, {}, &GlTexture::lastFrame);
  for (GlTexture* texture : *_textures) {
    if (bytes <= kPictureBudget || texture->lastFrame + 1 >= _frame) return;
    if (texture->bytes == 0) continue;
    bytes -= texture->bytes;
    texture->Drop();
  }
}

size_t GraphicsDevice::PictureBytes() const {
  size_t bytes = 0;
  for (const GlTexture* texture : *_textures) bytes += texture->bytes;
  return bytes;
}

Picture GraphicsDevice::Capture(const Frame& frame, Vec2 size) {
  const glm::ivec2 pixels(size);
  GLuint storage = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
  GLuint target = 0;
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

  std::optional<Picture> picture;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    Draw(frame, {{}, size});
    picture = ReadPixels(pixels.x, pixels.y);
  }
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &storage);
  if (!picture) throw std::runtime_error("the graphics driver cannot draw a picture of that size");
  return std::move(*picture);
}

}  // namespace engine
