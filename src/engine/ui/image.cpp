/*
 * Builds the mesh of a sprite or plain rectangle that may be partly filled, sliced, tiled or
 * holed. PopulateMesh finds the drawn rectangle and picks one way to cover it: a sector, tiles,
 * slices, a frame round a hole or a single quad. The helpers measure in the object's own space,
 * and VertexAt ties positions to the sprite. Setters mark the mesh dirty, as the graphic's own
 * check doesn't see these values.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("fill", _fill);
  fields("amount", _fillAmount);
  fields("spriteScale", _spriteScale);
  fields("keepAspect", _keepAspect);
  fields("tiled", _tiled);
  fields("hole", _hole);
  fields("roundHole", _roundHole);
}

void Image::OnWake() {
  _fillAmount = Clamp01(_fillAmount);
  const RectLayout layout = Host().Layout();
  // Coinciding anchors and no size of its own would leave an empty rectangle, so the sprite's size
  // is used.
  if (layout.sizeDelta == Vec2() && layout.anchorMin == layout.anchorMax) SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  SetVerticesDirty();
  if (!Host().HasRect()) SetNativeSize();
}

void Image::SetFillAmount(float amount) {
  // The old amount is compared with the clamped new one, so setting 1.5 on a full image rebuilds
  // nothing.
  if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) SetVerticesDirty();
}

void Image::SetKeepAspect(bool keepAspect) {
  _keepAspect = keepAspect;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (_sprite) Host().SetSize(_sprite->Size());
}

bool Image::IsSliced() const { return _sprite && _sprite->border != Insets{} && !_keepAspect; }

// Corners keep their shape: in a rectangle too small for them, and when only one axis is sliced.
float Image::BorderScale(Vec2 size) const {
  const Insets& border = _sprite->border;
  const Vec2 borders{border.left + border.right, border.top + border.bottom};
  // With only left and right borders, the sprite's whole height is stretched to the rectangle's,
  // and the ends must scale alike. A sprite 40 high in a rectangle 20 high gives 0.5.
  if (borders.y == 0) return size.y / _sprite->Size().y;
  if (borders.x == 0) return size.x / _sprite->Size().x;
  // Borders of 20 and 20 in a height of 30 give at most 0.75, so that they meet instead of
  // overlapping.
  return std::min({_spriteScale, size.x / borders.x, size.y / borders.y});
}

Rect Image::DrawnRect() const {
  Rect rect = Host().LocalRect();
  if (!_keepAspect || !_sprite) return rect;
  const Vec2 scale = rect.Size() / _sprite->Size();
  // The smaller scale fits both axes: a sprite of 100 by 50 in 200 by 200 is drawn 200 by 100,
  // centred.
  return Rect::Around(rect.Center(), _sprite->Size() * std::min(scale.x, scale.y));
}

// The side that the fill grows from stays put and the opposite one moves in. At 0.25 from the
// left, a width of 200 loses 150 on the right. The round fills change nothing here.
Rect Image::FilledPart(const Rect& rect) const {
  Rect part = rect;
  const Vec2 missing = rect.Size() * (1 - _fillAmount);
  if (_fill == ImageFill::Left) part.max.x -= missing.x;
  if (_fill == ImageFill::Right) part.min.x += missing.x;
  if (_fill == ImageFill::Bottom) part.max.y -= missing.y;
  if (_fill == ImageFill::Top) part.min.y += missing.y;
  return part;
}

Vertex Image::VertexAt(const Rect& rect, Vec2 position) const {
  const Rect uv = _sprite ? _sprite->uv : Rect{};
  // The rectangle must have a size on both axes, which PopulateMesh checks first. Positions grow
  // upward and texture rows downward, hence the flipped y.
  const Vec2 fraction = (position - rect.min) / rect.Size();
  return {position, uv.min + uv.Size() * Vec2(fraction.x, 1 - fraction.y), color};
}

// A fan of eighths of a turn, each of which reaches along half a side.
void Image::AddSector(Mesh& mesh, const Rect& rect) const {
  constexpr float kEighth = 45;
  const float sweep = 360 * _fillAmount;
  const auto edgeAt = [&](float degrees) {
    const Vec2 direction = DirectionOf(90 + (_fill == ImageFill::Clockwise ? -degrees : degrees));
    // Dividing by the larger component pushes the direction out to the edge of a square: 45
    // degrees gives (1, 1), a corner. No step spans a corner, so the straight outer sides of the
    // triangles follow the rectangle.
    const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return VertexAt(rect, rect.Center() + onSquare * rect.Size() / 2.f);
  };
  // An amount of 0.3 sweeps 108 degrees, in triangles from 0 to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < sweep; from += kEighth) {
    mesh.AddTriangle(VertexAt(rect, rect.Center()), edgeAt(from), edgeAt(std::min(from + kEighth, sweep)));
  }
}

// Empty without a hole, or when the hole would not lie wholly inside.
Rect Image::HoleIn(const Rect& rect) const {
  if (!_sprite || _hole == Insets{}) return {};
  const Vec2 scale = rect.Size() / _sprite->Size();
  const Rect hole{{rect.min.x + _hole.left * scale.x, rect.min.y + _hole.bottom * scale.y},
                  {rect.max.x - _hole.right * scale.x, rect.max.y - _hole.top * scale.y}};
  // Negative insets can put an edge of the hole outside the rectangle, and large ones can turn it
  // inside out; both give no hole.
  const bool inside = hole.min.x >= rect.min.x && hole.min.y >= rect.min.y && hole.max.x <= rect.max.x &&
                      hole.max.y <= rect.max.y;
  return inside && hole.Size().x > 0 && hole.Size().y > 0 ? hole : Rect{};
}

// Rays from the hole's middle cut the frame round it into quads, each between the hole's edge and the
// rectangle's along one side of each. A ray passes through every corner of both, and a round hole is followed
// by sixteen points on it, so that what is left out lies inside the hole.
void Image::AddFrame(Mesh& mesh, const Rect& rect, const Rect& hole) const {
  constexpr int kRoundPoints = 16;
  constexpr float kSameAngle = 1e-4f;
  const Vec2 middle = hole.Center();
  const Vec2 radii = hole.Size() / 2.f;
  std::vector<float> angles;
  const auto addToward = [&](Vec2 point) {
    angles.push_back(std::atan2(point.y - middle.y, point.x - middle.x));
  };
  for (const Vec2& corner :
       {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    addToward(corner);
    // The sign picks the hole's corner on the same side as the rectangle's. Its ray differs from
    // the outer corner's unless the two line up with the middle.
    if (!_roundHole) addToward(middle + glm::sign(corner - middle) * radii);
  }
  for (int i = 0; _roundHole && i < kRoundPoints; ++i) {
    const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundPoints;
    addToward(middle + radii * Vec2(std::cos(turn), std::sin(turn)));
  }
  std::ranges::sort(angles);
  // Rays that nearly coincide would make slivers, so only the first of them stays. This needs the
  // angles sorted.
  const auto [end, last] = std::ranges::unique(angles, [](float a, float b) { return b - a < kSameAngle; });
  angles.erase(end, last);
  // Angles run from -pi to pi, and both ends are the same direction. Neighbours in the sorted list
  // can't show that, so the last is compared with the first.
  if (angles.back() - angles.front() > 2 * std::numbers::pi_v<float> - kSameAngle) angles.pop_back();

  // How far along a direction the hole's edge and the rectangle's lie.
  const auto reach = [](Vec2 direction, Vec2 box) {
    // The nearer of the two sides stops the ray. Along an axis one division is by zero and gives
    // infinity, which the minimum passes over.
    return std::min(box.x / std::abs(direction.x), box.y / std::abs(direction.y));
  };
  const auto onHole = [&](Vec2 direction) {
    if (!_roundHole) return reach(direction, radii);
    const Vec2 scaled = direction / radii;
    // Scaling by the radii turns the ellipse into a unit circle. With radii 20 and 10, the
    // direction (1, 0) becomes (0.05, 0) and reaches 20.
    return 1 / std::sqrt(glm::dot(scaled, scaled));
  };
  const auto pointsAt = [&](float angle) {
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // The hole need not be centred, so the distance to the rectangle's edge depends on which side
    // the ray faces.
    const Vec2 box{direction.x > 0 ? rect.max.x - middle.x : middle.x - rect.min.x,
                   direction.y > 0 ? rect.max.y - middle.y : middle.y - rect.min.y};
    return std::pair{VertexAt(rect, middle + direction * onHole(direction)),
                     VertexAt(rect, middle + direction * reach(direction, box))};
  };
  for (size_t i = 0; i < angles.size(); ++i) {
    const auto [inner, outer] = pointsAt(angles[i]);
    // The index wraps, so the last quad joins the first ray and closes the ring.
    const auto [nextInner, nextOuter] = pointsAt(angles[(i + 1) % angles.size()]);
    mesh.AddQuad(inner, outer, nextOuter, nextInner);
  }
}

void Image::PopulateMesh(Mesh& mesh) {
  const Rect rect = DrawnRect();
  // Written as "not above 0" so that a NaN size is turned away too, before anything divides by it.
  if (_fillAmount <= 0 || !(rect.Size().x > 0) || !(rect.Size().y > 0)) return;
  // A full round fill goes on below, where it is drawn like any whole image.
  if (_fillAmount < 1 && (_fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise)) {
    return AddSector(mesh, rect);
  }
  const Rect part = FilledPart(rect);
  if (_sprite && _tiled) return mesh.AddTiled(*_sprite, part, _spriteScale, color);
  // The scale comes from the whole rectangle, not the filled part, so the borders don't change
  // size as a bar empties.
  if (IsSliced()) return mesh.AddSliced(*_sprite, part, BorderScale(rect.Size()), color);
  // A partly filled image keeps its middle, since the frame is built for the whole rectangle only.
  if (const Rect hole = HoleIn(rect); _fillAmount >= 1 && hole.Size().x > 0)
    return AddFrame(mesh, rect, hole);
  // The texture corners are measured against the whole rectangle, so a partial fill cuts the
  // sprite instead of squeezing it. Half filled from the left, it shows the sprite's left half.
  mesh.AddQuad(part,
               {VertexAt(rect, {part.min.x, part.max.y}).uv, VertexAt(rect, {part.max.x, part.min.y}).uv},
               color);
}

}  // namespace engine
