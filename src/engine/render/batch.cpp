#include "engine/render/batch.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const Rect kScreen{{-1, -1}, {1, 1}};
constexpr float kFaintest = 0.5f / 255;
constexpr size_t kSlot = 0;
constexpr size_t kGrey = 1;
constexpr size_t kEdge = 2;
constexpr size_t kQuadCorners = 4;
// How many calls back triangles may join one, and how many indices may move aside for them; enough for the
// cells of a list, whose icon, frame and name take turns with their textures.
constexpr size_t kCallsBack = 16;
constexpr size_t kMostMovedIndices = 1024;
// Bounds closer than this, in a screen 2 across, may yet share a pixel once the driver snaps their corners to
// its grid.
constexpr float kApart = 1e-3f;
// A triangle that covers less of its texture than this says nothing of how large the texture is drawn.
constexpr float kLeastTexelArea = 1e-3f;
constexpr float kLeastPixelArea = 1e-3f;

uint8_t ToByte(float value) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds
  return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);
}

PackedVertex::Bytes Premultiplied(const Color& color, float alpha) {
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

bool IsGlyph(const Paint& paint) { return paint.texture && paint.texture->IsDistanceField(); }

bool HasEffects(const Paint& paint) {
  const Material* material = paint.material;
  return IsGlyph(paint) || (material && (material->grey || material->flash > 0 || material->outlineColor));
}

// The texture's slot, or the next free one.
int FindSlot(const DrawCall& call, const Texture* texture) {
  int slot = 0;
  while (slot < call.textureCount && call.textures[slot] != texture) ++slot;
  return slot;
}

}  // namespace

Batch::Look::Look(Color color, const Material* material) : color(color) {
  if (!material) return;
  flash = material->flash;
  outline = material->outlineColor;
  additive = material->additive;
  grey = material->grey;
}

namespace {

// A vertex with everything but its position and texture coordinates.
PackedVertex Shade(const Batch::Look& look) {
  PackedVertex vertex{};
  Color color = look.color;
  if (look.flash > 0 || look.outline) {
    const Color white = Color{}.WithAlpha(color.a);
    color = Lerp(color, white, look.flash);
    vertex.dark = Premultiplied(Lerp(look.outline.value_or(Color{0, 0, 0}), white, look.flash), color.a);
  }
  vertex.color = Premultiplied(color, color.a);
  if (look.additive) vertex.color[3] = 0;
  if (look.grey) vertex.effects[kGrey] = 1;
  return vertex;
}

PackedVertex Between(PackedVertex from, const PackedVertex& to, float fraction) {
  from.position = Lerp(from.position, to.position, fraction);
  from.uv = Lerp(from.uv, to.uv, fraction);
  for (size_t i = 0; i < from.color.size(); ++i) {
    from.color[i] = ToByte(Lerp<float>(from.color[i], to.color[i], fraction) / 255);
  }
  return from;
}

// A triangle gains at most one corner from each side that cuts it; rounding may add a few.
struct Polygon {
  void Add(const PackedVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  std::array<PackedVertex, 10> corners;
  size_t count = 0;
};

// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.count; ++i) {
    const PackedVertex& from = polygon.corners[i];
    const PackedVertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.Add(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

Vec2 PositionOf(Vec2 point) { return point; }
Vec2 PositionOf(const PackedVertex& vertex) { return vertex.position; }

template <class Point>
Rect BoundsOf(std::span<const Point> points) {
  Rect bounds{PositionOf(points[0]), PositionOf(points[0])};
  for (const Point& point : points) {
    const Vec2 position = PositionOf(point);
    bounds.min.x = std::min(bounds.min.x, position.x);
    bounds.min.y = std::min(bounds.min.y, position.y);
    bounds.max.x = std::max(bounds.max.x, position.x);
    bounds.max.y = std::max(bounds.max.y, position.y);
  }
  return bounds;
}

// False too for bounds that are not numbers.
bool IsShown(const Rect& shown) { return shown.min.x < shown.max.x && shown.min.y < shown.max.y; }

}  // namespace

void Batch::Clear() {
  _vertices.Clear();
  _indices.Clear();
  _calls.clear();
}

void Batch::SetView(const Rect& view) {
  _view = view;
  _worldToScreen = Affine::FromPose(view.Center(), 0, view.Size() / 2.f).Inverse();
  SetClip(std::nullopt);
}

void Batch::SetClip(const std::optional<Rect>& clip) {
  _clip = clip;
  _visible = clip ? kScreen.Intersection({_worldToScreen.Point(clip->min), _worldToScreen.Point(clip->max)})
                  : kScreen;
}

void Batch::Add(const Mesh& mesh, const Affine& toWorld, const Paint& paint) {
  if (mesh.IsEmpty() || paint.tint.a < kFaintest) return;
  const Affine toScreen = _worldToScreen * toWorld;
  const bool isGlyph = IsGlyph(paint);
  const size_t first = _vertices.Size();
  const std::span<PackedVertex> added = _vertices.Append(mesh.vertices.size());
  const Color* shaded = nullptr;
  PackedVertex packed{};
  for (size_t i = 0; i < added.size(); ++i) {
    const Vertex& vertex = mesh.vertices[i];
    if (!shaded || *shaded != vertex.color) packed = Shade({vertex.color * paint.tint, paint.material});
    shaded = &vertex.color;
    packed.position = toScreen.Point(vertex.position);
    packed.uv = vertex.uv;
    if (isGlyph) packed.effects[kEdge] = std::max<uint8_t>(ToByte((1 - vertex.swell) / 2), 1);
    added[i] = packed;
  }
  Commit(first, BoundsOf<PackedVertex>(added), mesh.indices, paint);
}

void Batch::AddQuad(const Rect& rect, const Rect& uv, const Affine& toWorld, const Paint& paint) {
  if (paint.tint.a < kFaintest) return;
  const Affine toScreen = _worldToScreen * toWorld;
  // Corners first, so that a quad out of sight costs no vertices.
  const std::array<Vec2, kQuadCorners> corners = {
      toScreen.Point(rect.min), toScreen.Point({rect.min.x, rect.max.y}), toScreen.Point(rect.max),
      toScreen.Point({rect.max.x, rect.min.y})};
  const std::array<Vec2, kQuadCorners> texels = {Vec2{uv.min.x, uv.max.y}, uv.min, Vec2{uv.max.x, uv.min.y},
                                                 uv.max};
  const Rect bounds = BoundsOf<Vec2>(corners);
  if (!IsShown(bounds.Intersection(_visible))) return;

  const size_t first = _vertices.Size();
  const std::span<PackedVertex> added = _vertices.Append(kQuadCorners);
  const PackedVertex& shaded = ShadeQuad(paint);
  for (size_t i = 0; i < kQuadCorners; ++i) {
    added[i] = shaded;
    added[i].position = corners[i];
    added[i].uv = texels[i];
  }
  static constexpr uint32_t kQuad[] = {0, 1, 2, 2, 3, 0};
  Commit(first, bounds, kQuad, paint);
}

const PackedVertex& Batch::ShadeQuad(const Paint& paint) {
  const Look look(paint.tint, paint.material);
  if (!_lastQuad || _lastQuad->look != look) _lastQuad = {look, Shade(look)};
  return _lastQuad->vertex;
}

// Makes triangles of the vertices added since `firstVertex`, whose bounds are given, or takes them back if
// they cannot be seen.
void Batch::Commit(size_t firstVertex, const Rect& bounds, std::span<const uint32_t> indices,
                   const Paint& paint) {
  const auto added = _vertices.From(firstVertex);
  const Rect shown = bounds.Intersection(_visible);
  if (!IsShown(shown)) return _vertices.Truncate(firstVertex);

  const float coverage = shown.Size().x * shown.Size().y / (kScreen.Size().x * kScreen.Size().y);
  const bool hasEffects = HasEffects(paint);
  const auto all = [&](auto isTrue) { return std::ranges::all_of(added, isTrue); };
  const bool isOpaque =
      !paint.texture && !hasEffects && all([](const PackedVertex& v) { return v.color[3] == 255; });
  const bool isWhite = all([](const PackedVertex& v) {
    return v.color == PackedVertex::Bytes{255, 255, 255, 255};
  });
  const Place place = PlaceFor(paint,
                               {.hasEffects = hasEffects,
                                .isOpaque = isOpaque,
                                .isTinted = hasEffects || !isWhite,
                                .coverage = coverage},
                               shown);
  for (PackedVertex& vertex : added) vertex.effects[kSlot] = place.slot;
  const size_t firstIndex = _indices.Size();
  if (_clip && shown != bounds) {
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) AddClipped(firstVertex, indices.subspan(i, 3));
  } else {
    const std::span<uint32_t> triangles = _indices.Append(indices.size());
    for (size_t i = 0; i < indices.size(); ++i)
      triangles[i] = static_cast<uint32_t>(firstVertex) + indices[i];
  }
  DrawCall& call = _calls[place.call];
  call.bounds = call.indexCount == 0 ? shown : call.bounds.Union(shown);
  call.coverage += coverage;
  MoveInto(place.call, firstIndex);
}

void Batch::MoveInto(size_t call, size_t firstIndex) {
  const auto added = static_cast<uint32_t>(_indices.Size() - firstIndex);
  DrawCall& joined = _calls[call];
  if (call + 1 == _calls.size()) {
    joined.indexCount += added;
    return;
  }
  const std::span<uint32_t> moved = _indices.From(joined.firstIndex + joined.indexCount);
  std::rotate(moved.begin(), moved.end() - added, moved.end());
  joined.indexCount += added;
  for (size_t later = call + 1; later < _calls.size(); ++later) _calls[later].firstIndex += added;
}

// A pixel pays for every slot of its shader, and for its effects, whether it uses them or not.
float Batch::CostOfPixel(int textureCount, bool hasEffects) const {
  return 1 + _prices.slot * static_cast<float>(SlotsFor(textureCount) - 1) +
         (hasEffects ? _prices.effects : 0);
}

// Joins when the pixels that sharing the call's shader would waste cost less than a call of its own. Opaque
// pixels in a call that blends are blended too, and white ones in a tinted call are multiplied by white.
bool Batch::ShouldJoin(const DrawCall& call, int slot, const Needs& needs) const {
  const int textureCount = std::max(call.textureCount, slot + 1);
  if (textureCount > std::min(_prices.mostTextures, DrawCall::kMostTextures)) return false;
  const float shared = CostOfPixel(textureCount, call.hasEffects || needs.hasEffects);
  float waste = call.coverage * (shared - CostOfPixel(call.textureCount, call.hasEffects)) +
                needs.coverage * (shared - CostOfPixel(1, needs.hasEffects));
  if (call.isOpaque != needs.isOpaque)
    waste += _prices.blending * (call.isOpaque ? call.coverage : needs.coverage);
  if (call.isTinted != needs.isTinted)
    waste += _prices.tint * (call.isTinted ? needs.coverage : call.coverage);
  return waste < _prices.call;
}

// From the last call back, over calls that the triangles would not have been drawn over, so far as their
// bounds tell.
Batch::Place Batch::PlaceFor(const Paint& paint, const Needs& needs, const Rect& shown) {
  const Rect reach{shown.min - kApart, shown.max + kApart};
  size_t movedIndices = 0;
  for (size_t back = 0; back < std::min(_calls.size(), kCallsBack); ++back) {
    const size_t index = _calls.size() - 1 - back;
    const DrawCall& call = _calls[index];
    const int slot = FindSlot(call, paint.texture);
    if (ShouldJoin(call, slot, needs)) return Join(index, slot, paint, needs);
    movedIndices += call.indexCount;
    if (call.bounds.Overlaps(reach) || movedIndices > kMostMovedIndices) break;
  }
  _calls.push_back({.firstIndex = static_cast<uint32_t>(_indices.Size())});
  return Join(_calls.size() - 1, 0, paint, needs);
}

Batch::Place Batch::Join(size_t index, int slot, const Paint& paint, const Needs& needs) {
  DrawCall& call = _calls[index];
  if (slot == call.textureCount) call.textures[call.textureCount++] = paint.texture;
  call.hasEffects |= needs.hasEffects;
  call.isOpaque &= needs.isOpaque;
  call.isTinted |= needs.isTinted;
  return {index, static_cast<uint8_t>(slot)};
}

void Batch::AddClipped(size_t firstVertex, std::span<const uint32_t> triangle) {
  Polygon polygon;
  for (const uint32_t index : triangle) polygon.Add(_vertices[firstVertex + index]);
  for (const int axis : {0, 1})
    polygon = Cut(Cut(polygon, axis, _visible.min[axis], 1), axis, _visible.max[axis], -1);
  const auto first = static_cast<uint32_t>(_vertices.Size());
  std::ranges::copy(std::span(polygon.corners).first(polygon.count), _vertices.Append(polygon.count).begin());
  for (uint32_t i = 2; i < polygon.count; ++i) {
    const std::array fan{first, first + i - 1, first + i};
    std::ranges::copy(fan, _indices.Append(fan.size()).begin());
  }
}

}  // namespace engine

namespace engine {
namespace {

// The longer and the shorter axis of the ellipse that a unit circle of texels becomes on the screen.
Batch::Scales Stretches(const glm::mat2& texelsToPixels) {
  const glm::mat2 square = glm::transpose(texelsToPixels) * texelsToPixels;
  const float half = (square[0][0] + square[1][1]) / 2;
  const float determinant = glm::determinant(square);
  const float spread = std::sqrt(std::max(0.0f, half * half - determinant));
  return {std::sqrt(half + spread), std::sqrt(std::max(0.0f, half - spread))};
}

}  // namespace

std::array<Batch::Scales, DrawCall::kMostTextures> Batch::Magnifications(const DrawCall& call,
                                                                         Vec2 screenPixels) const {
  std::array<Scales, DrawCall::kMostTextures> scales{};
  const auto triangles = Indices().subspan(call.firstIndex, call.indexCount);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const PackedVertex& a = _vertices[triangles[i]];
    const PackedVertex& b = _vertices[triangles[i + 1]];
    const PackedVertex& c = _vertices[triangles[i + 2]];
    const int slot = a.effects[kSlot];
    const Texture* texture = call.textures[slot];
    if (!texture) continue;
    const Vec2 texels(texture->width, texture->height);
    const glm::mat2 onTexture((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
    const glm::mat2 onScreen((b.position - a.position) * screenPixels / 2.0f,
                             (c.position - a.position) * screenPixels / 2.0f);
    if (std::abs(glm::determinant(onTexture)) < kLeastTexelArea) continue;
    Scales stretches = Stretches(onScreen * glm::inverse(onTexture));
    // One that covers no pixels, such as an empty bar, draws nothing smaller.
    if (std::abs(glm::determinant(onScreen)) < kLeastPixelArea) stretches.least = Scales{}.least;
    scales[slot].Include(stretches);
  }
  return scales;
}

}  // namespace engine
