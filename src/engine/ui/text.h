#pragma once

#include <optional>
#include <string>

#include "engine/core/format.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"

namespace engine {

// Shows a text in its object's rectangle: by default centred, wrapped, shrunk to fit and taking no hits. On
// an object without a size it is one line at full size. The text is set only when it is drawn or asked about.
class Text : public Graphic, public SizeSource {
 public:
  Text();

  const std::string& GetText() const { return _text; }
  // Takes a number as well.
  virtual void SetText(const FormatArg& text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(TextStyle style);
  void SetFont(const FontPtr& font);
  void SetFontSize(float size);

  const TextLayout& Layout();
  // Whether it does not fit its rectangle even at its smallest size.
  bool Overflows();
  // The width of its longest unwrapped line, and its height when wrapped to its present width.
  Vec2 PreferredSize() override;

  void Describe(Fields& fields) override;

 protected:
  void PopulateMesh(Mesh& mesh) override { Layout().AddTo(mesh, color, material); }
  const Texture* MainTexture() const override { return &TextLayout::GlyphTexture(); }

 private:
  bool HasBox() const { return Host().Size() != Vec2(); }
  void Invalidate();

  std::string _text;
  TextStyle _style;
  TextLayout _layout;
  std::optional<Rect> _layoutBox;
  Vec2 _preferredSize;
  std::optional<float> _measuredWidth;
};

}  // namespace engine
