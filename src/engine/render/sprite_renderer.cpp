/*
 * Draws a sprite as a single quad at its native size, or through a rebuilt mesh once a size is
 * set. Draw and WorldBounds share LocalRect and ToWorld, so the bounds follow the pivot and flips
 * just as the picture does.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batch.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

Vec2 SpriteRenderer::Size() const {
  if (_size) return *_size;
  return sprite ? sprite->Size() / artUnitsPerUnit : Vec2();
}

Rect SpriteRenderer::LocalRect() const {
  const Vec2 size = Size();
  // With a width of 4, a pivot of 0.5 starts at -2; a 200 wide sprite with bounds.min.x of -50 and
  // keepOrigin starts at -1.
  const Vec2 min = size * (keepOrigin && sprite ? sprite->bounds.min / sprite->Size() : -pivot);
  return {min, min + size};
}

Affine SpriteRenderer::ToWorld() const {
  Affine toWorld = Host().LocalToWorld();
  // Negating an axis mirrors about the object's origin, not the picture's centre.
  if (flipX) toWorld.x = -toWorld.x;
  if (flipY) toWorld.y = -toWorld.y;
  return toWorld;
}

Rect SpriteRenderer::WorldBounds() const { return ToWorld().Bounds(LocalRect()); }

void SpriteRenderer::Draw(Batch& batch) {
  if (!sprite) return;
  const Paint paint{sprite->texture, color, &material};
  if (!_size) return batch.AddQuad(LocalRect(), sprite->uv, ToWorld(), paint);
  _mesh.Clear();
  if (drawMode == SpriteDrawMode::Tiled) {
    _mesh.AddTiled(*sprite, LocalRect(), 1 / artUnitsPerUnit);
  } else {
    _mesh.AddSliced(*sprite, LocalRect(), 1 / artUnitsPerUnit);
  }
  batch.Add(_mesh, ToWorld(), paint);
}

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("color", color);
  fields("material", material);
  fields("drawMode", drawMode);
  fields("size", _size);
  fields("pivot", pivot);
  fields("keepOrigin", keepOrigin);
  fields("flipX", flipX);
  fields("flipY", flipY);
  fields("artUnitsPerUnit", artUnitsPerUnit);
}

}  // namespace engine
