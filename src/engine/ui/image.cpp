#include "engine/ui/image.h"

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
}

void Image::OnWake() {
  _fillAmount = Clamp01(_fillAmount);
  const RectLayout layout = Host().Layout();
  if (layout.sizeDelta == Vec2() && layout.anchorMin == layout.anchorMax) SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  SetVerticesDirty();
  if (!Host().HasRect()) SetNativeSize();
}

void Image::SetFillAmount(float amount) {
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
  if (borders.y == 0) return size.y / _sprite->Size().y;
  if (borders.x == 0) return size.x / _sprite->Size().x;
  return std::min({_spriteScale, size.x / borders.x, size.y / borders.y});
}

Rect Image::DrawnRect() const {
  Rect rect = Host().LocalRect();
  if (!_keepAspect || !_sprite) return rect;
  const Vec2 scale = rect.Size() / _sprite->Size();
  return Rect::Around(rect.Center(), _sprite->Size() * std::min(scale.x, scale.y));
}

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
  const Vec2 fraction = (position - rect.min) / rect.Size();
  return {position, uv.min + uv.Size() * Vec2(fraction.x, 1 - fraction.y), color};
}

// A fan of eighths of a turn, each of which reaches along half a side.
void Image::AddSector(Mesh& mesh, const Rect& rect) const {
  constexpr float kEighth = 45;
  const float sweep = 360 * _fillAmount;
  const auto edgeAt = [&](float degrees) {
    const Vec2 direction = DirectionOf(90 + (_fill == ImageFill::Clockwise ? -degrees : degrees));
    const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return VertexAt(rect, rect.Center() + onSquare * rect.Size() / 2.f);
  };
  for (float from = 0; from < sweep; from += kEighth) {
    mesh.AddTriangle(VertexAt(rect, rect.Center()), edgeAt(from), edgeAt(std::min(from + kEighth, sweep)));
  }
}

void Image::PopulateMesh(Mesh& mesh) {
  const Rect rect = DrawnRect();
  if (_fillAmount <= 0 || !(rect.Size().x > 0) || !(rect.Size().y > 0)) return;
  if (_fillAmount < 1 && (_fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise)) {
    return AddSector(mesh, rect);
  }
  const Rect part = FilledPart(rect);
  if (_sprite && _tiled) return mesh.AddTiled(*_sprite, part, _spriteScale, color);
  if (IsSliced()) return mesh.AddSliced(*_sprite, part, BorderScale(rect.Size()), color);
  mesh.AddQuad(part,
               {VertexAt(rect, {part.min.x, part.max.y}).uv, VertexAt(rect, {part.max.x, part.min.y}).uv},
               color);
}

}  // namespace engine
