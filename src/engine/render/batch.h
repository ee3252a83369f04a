#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/growing_list.h"
#include "engine/render/mesh.h"

namespace engine {

struct Material;
struct Texture;

// How a piece of geometry is coloured.
struct Paint {
  const Texture* texture = nullptr;  // none is plain white
  Color tint;
  const Material* material = nullptr;
};

// A vertex as the shader reads it.
struct PackedVertex {
  using Bytes = std::array<uint8_t, 4>;

  Vec2 position;  // -1 to 1 across the screen
  Vec2 uv;
  Bytes color;    // premultiplied; additive colours have no alpha
  Bytes dark;     // what black turns into
  Bytes effects;  // texture slot, grey, and for glyphs the distance value of their edge
};

// A run of triangles that the graphics card draws at once.
struct DrawCall {
  static constexpr int kMostTextures = 8;

  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  std::array<const Texture*, kMostTextures> textures{};
  int textureCount = 0;
  bool hasEffects = false;
  // Every triangle hides what is beneath it: plain colour at full alpha, neither added nor shaded. Such a
  // call is drawn without blending, which lets a driver forget what lies beneath it.
  bool isOpaque = true;
  // Some vertex has another colour than opaque white, so that its texels are multiplied by it.
  bool isTinted = false;
  float coverage = 0;  // roughly how many screens of pixels it fills
  Rect bounds;         // of its triangles on the screen, -1 to 1 across it

  // Whether it samples no picture at all, only colours.
  bool IsPlain() const { return textureCount == 1 && !textures[0]; }
};

// What drawing costs on a graphics device, in the work of filling the screen from one texture with no
// effects. A graphics card draws a call's pixels in parallel and at about the same price whatever slot they
// sample, so these defaults, for a card, let calls share textures freely. A driver that draws in software has
// every pixel pay for all of its shader's slots (it runs every branch), while a call costs it only
// microseconds.
struct DrawPrices {
  float call = 0.4f;
  float slot = 1;      // each slot beyond the first, for every pixel of its call
  float effects = 1;   // the shader for greys, flashes, outlines and glyphs, for every pixel of its call
  float blending = 0;  // for every pixel of a call that must blend although it hides what is beneath
  float tint = 0;      // for every pixel of a call that multiplies by colours although it need not
  int mostTextures = 8;

  // One texture a call, since a screen fill costs it some thousand calls; blending a pixel reads it back, and
  // a tint is a multiplication more for every pixel.
  static DrawPrices Software() {
    return {.call = 0.001f, .slot = 1, .effects = 1, .blending = 0.1f, .tint = 0.07f, .mostTextures = 1};
  }
};

// Shaders come with 1, 2, 4 or 8 texture slots.
inline int SlotsFor(int textureCount) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(textureCount)));
}

// One frame's triangles, in drawing order. Materials, clipping and cameras are all worked into the vertices,
// so a new draw call begins only when one has run out of texture slots, or when the device's prices say that
// sharing one would cost more pixels than a call. Triangles that the last call cannot take may join one a
// little further back, passing only calls that they share no pixel with, so that the order changes only where
// it cannot show. It needs no graphics context.
class Batch {
 public:
  // Kept by Clear.
  void SetPrices(const DrawPrices& prices) { _prices = prices; }
  const DrawPrices& Prices() const { return _prices; }
  void Clear();
  // The part of the world that fills the screen for what is added next. Ends any clipping.
  void SetView(const Rect& view);
  const Rect& View() const { return _view; }

  // Cuts what is added next to a rectangle of the world. Whoever sets one puts the previous one back.
  void SetClip(const std::optional<Rect>& clip);
  const std::optional<Rect>& Clip() const { return _clip; }

  // Whatever is fully transparent or out of sight adds nothing.
  void Add(const Mesh& mesh, const Affine& toWorld, const Paint& paint);
  void AddQuad(const Rect& rect, const Rect& uv, const Affine& toWorld, const Paint& paint);

  std::span<const PackedVertex> Vertices() const { return _vertices.All(); }
  std::span<const uint32_t> Indices() const { return _indices.All(); }
  std::span<const DrawCall> Calls() const { return _calls; }
  // For each of a call's textures, the most pixels of a screen of that size that one of its texels covers
  // along a side; above 1 it is drawn enlarged.
  // And the fewest, where a texel is drawn smallest.
  struct Scales {
    void Include(const Scales& other) {
      most = std::max(most, other.most);
      least = std::min(least, other.least);
    }

    float most = 0;
    float least = std::numeric_limits<float>::infinity();  // so for a texture that no triangle draws
  };
  std::array<Scales, DrawCall::kMostTextures> Magnifications(const DrawCall& call, Vec2 screenPixels) const;

  // All that the colours of a vertex depend on.
  struct Look {
    Look(Color color, const Material* material);
    bool operator==(const Look&) const = default;

    Color color;
    float flash = 0;
    std::optional<Color> outline;
    bool additive = false;
    bool grey = false;
  };

 private:
  struct Shaded {
    Look look;
    PackedVertex vertex;
  };

  // The colours of a quad's corners. Most quads of a drawing look alike, so the last quad's are kept.
  const PackedVertex& ShadeQuad(const Paint& paint);
  // What the shader must do for some triangles.
  struct Needs {
    bool hasEffects = false;
    bool isOpaque = false;
    bool isTinted = false;
    float coverage = 0;
  };
  // `slot` is where the call has the texture, or its first free one.
  bool ShouldJoin(const DrawCall& call, int slot, const Needs& needs) const;
  float CostOfPixel(int textureCount, bool hasEffects) const;
  // Which call draws triangles with these bounds on the screen, and from which of its slots. Also notes on
  // the call what the triangles need.
  struct Place {
    size_t call = 0;
    uint8_t slot = 0;
  };
  Place PlaceFor(const Paint& paint, const Needs& needs, const Rect& shown);
  Place Join(size_t call, int slot, const Paint& paint, const Needs& needs);
  // Moves the indices added since `firstIndex` to the end of the call's own.
  void MoveInto(size_t call, size_t firstIndex);
  void Commit(size_t firstVertex, const Rect& bounds, std::span<const uint32_t> indices, const Paint& paint);
  void AddClipped(size_t firstVertex, std::span<const uint32_t> triangle);

  Rect _view;
  Affine _worldToScreen;
  std::optional<Rect> _clip;
  Rect _visible;  // the screen, or the clip on it
  GrowingList<PackedVertex> _vertices;
  GrowingList<uint32_t> _indices;
  std::vector<DrawCall> _calls;
  std::optional<Shaded> _lastQuad;
  DrawPrices _prices;
};

}  // namespace engine
