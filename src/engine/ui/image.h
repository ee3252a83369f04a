#pragma once

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Where a partly filled image grows from. The two round ones start at the top.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
ENUM_NAMES(ImageFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

// Shows a sprite, or without one plain colour. A sprite with borders is sliced, and when partly filled it
// gets shorter instead of being cut, so that a bar keeps its round end. An object without a rectangle takes
// the sprite's native size.
//
// A whole, unsliced and untiled image can leave out a `hole`: a middle where its sprite is fully clear, given
// as the sprite's edges that are not clear (in its own units, stretched with it). With `roundHole` the hole
// is the ellipse that fits inside them. Its pixels then cost nothing to draw, and the rest looks the same.
class Image : public Graphic {
 public:
  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1; NaN is 0.
  void SetFillAmount(float amount);
  void SetKeepAspect(bool keepAspect);
  void SetNativeSize();

  void Describe(Fields& fields) override;
  void OnWake() override;

 protected:
  void PopulateMesh(Mesh& mesh) override;
  const Texture* MainTexture() const override { return _sprite ? _sprite->texture : nullptr; }

 private:
  bool IsSliced() const;
  float BorderScale(Vec2 size) const;
  Rect DrawnRect() const;
  Rect FilledPart(const Rect& rect) const;
  Vertex VertexAt(const Rect& rect, Vec2 position) const;
  void AddSector(Mesh& mesh, const Rect& rect) const;
  Rect HoleIn(const Rect& rect) const;
  void AddFrame(Mesh& mesh, const Rect& rect, const Rect& hole) const;

  SpritePtr _sprite;
  ImageFill _fill = ImageFill::Left;
  float _fillAmount = 1;
  float _spriteScale = 1;  // of borders and tiles
  bool _keepAspect = false;
  bool _tiled = false;
  Insets _hole;
  bool _roundHole = false;
};

}  // namespace engine
