/*
 * Works out how strongly an image hides what is beneath it at a point of the screen. The
 * constructor takes the image's mesh to the screen once and keeps the triangles that can show, so
 * later movement of the image is not followed. A query finds the triangles round the point, blends
 * their corners' alpha and texture coordinates, and multiplies by the texel's alpha. Those texels
 * come from a cache shared by all coverages and are read only when a query first needs them.
 */
#include "play/player/coverage.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace play {
namespace {

using namespace engine;

constexpr int kChannels = 4;

// The alpha of each texel of a page, top row first, read from the package once for as long as the page is
// loaded. Any sprite of its atlas keeps the atlas, and so the page, alive.
struct PageAlpha {
  std::weak_ptr<const Sprite> keeper;
  std::vector<uint8_t> alpha;
};

const PageAlpha& AlphaOf(const SpritePtr& sprite) {
  static std::unordered_map<const Texture*, PageAlpha> pages;
  // The cache is keyed by address, and a new texture may come to lie where a freed one was.
  // Dropping dead pages before the lookup keeps it from being given the old alpha.
  std::erase_if(pages, [](const auto& page) { return page.second.keeper.expired(); });
  const Texture& texture = *sprite->texture;
  auto [place, fresh] = pages.try_emplace(&texture);
  PageAlpha& page = place->second;
  if (!fresh) return page;
  try {
    page.alpha.resize(static_cast<size_t>(texture.width) * texture.height);
    ReadBands(texture, [&](const PixelBand& band) {
      const size_t first = static_cast<size_t>(band.firstRow) * texture.width;
      // Cut to the room left in the page: in a 4 by 4 page, a band from row 2 starts at texel 8
      // and may fill 8 more.
      const size_t texels = std::min(band.bytes.size() / kChannels, page.alpha.size() - first);
      for (size_t texel = 0; texel < texels; ++texel)
        page.alpha[first + texel] = band.bytes[texel * kChannels + 3];
    });
  } catch (...) {
    pages.erase(place);
    throw;
  }
  page.keeper = sprite;
  return page;
}

// Twice the signed area of the triangle a, b, c.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

Coverage::Coverage(Image& image, const Camera& camera, float alpha, std::optional<Rect> clip)
    : _sprite(image.GetSprite()) {
  const Mesh& mesh = image.CurrentMesh();
  const SceneObject& host = image.Host();
  std::vector<Corner> corners;
  corners.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices)
    corners.push_back(
        {camera.WorldToScreen(host.ToWorld(vertex.position)), vertex.uv, vertex.color.a * alpha});
  // Starts as none, because a union with an empty rect at the origin would stretch the bounds to
  // the screen's corner.
  std::optional<Rect> all;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Triangle triangle{{corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]}};
    const Corner& a = triangle.corners[0];
    const Corner& b = triangle.corners[1];
    const Corner& c = triangle.corners[2];
    triangle.area = Cross(a.position, b.position, c.position);
    // A triangle without area hides nothing, and its area is a divisor later on.
    if (triangle.area == 0 || std::max({a.alpha, b.alpha, c.alpha}) <= 0) continue;
    triangle.bounds = {glm::min(a.position, glm::min(b.position, c.position)),
                       glm::max(a.position, glm::max(b.position, c.position))};
    if (clip) triangle.bounds = clip->Intersection(triangle.bounds);
    if (triangle.bounds.Size().x <= 0 || triangle.bounds.Size().y <= 0) continue;
    all = all ? all->Union(triangle.bounds) : triangle.bounds;
    _triangles.push_back(triangle);
  }
  _bounds = all.value_or(Rect{});
}

float Coverage::At(Vec2 point) const {
  if (!_bounds.Contains(point)) return 0;
  float most = 0;
  for (const Triangle& triangle : _triangles) {
    if (!triangle.bounds.Contains(point)) continue;
    const Corner& a = triangle.corners[0];
    const Corner& b = triangle.corners[1];
    const Corner& c = triangle.corners[2];
    // The weights of the corners, which are all of one sign inside the triangle.
    const float wa = Cross(b.position, c.position, point) / triangle.area;
    const float wb = Cross(c.position, a.position, point) / triangle.area;
    // The weights add up to 1. With corners (0,0), (4,0) and (0,4) the doubled area is 16, and the
    // point (1,1) gets 8/16, 4/16 and the remaining 0.25.
    const float wc = 1 - wa - wb;
    // Slightly below zero, so that rounding does not open a gap along the edge that two triangles
    // share.
    constexpr float kEdge = -1e-4f;
    if (wa < kEdge || wb < kEdge || wc < kEdge) continue;
    const float alpha = wa * a.alpha + wb * b.alpha + wc * c.alpha;
    // A texel's alpha is at most 1 and can only lower this, so the lookup is spared. Where
    // triangles overlap, the strongest counts, not their sum.
    if (alpha <= most) continue;
    most = std::max(most, alpha * TexelAlpha(wa * a.uv + wb * b.uv + wc * c.uv));
  }
  return most;
}

float Coverage::TexelAlpha(Vec2 uv) const {
  if (!_sprite || !_sprite->texture) return 1;
  if (!_page) _page = &AlphaOf(_sprite).alpha;
  const glm::ivec2 size(_sprite->texture->width, _sprite->texture->height);
  // The clamp keeps the far edge inside: at width 256, a u of 1 gives 256 and becomes 255.
  const glm::ivec2 texel = glm::clamp(glm::ivec2(glm::floor(uv * Vec2(size))), glm::ivec2(0), size - 1);
  constexpr float kFull = 255;
  return static_cast<float>((*_page)[static_cast<size_t>(texel.y) * size.x + texel.x]) / kFull;
}

}  // namespace play
