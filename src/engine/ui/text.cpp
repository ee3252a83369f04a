#include "engine/ui/text.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Text);

Text::Text() {
  // The least size of type that reads on a phone, in the units of a screen 1080 wide.
  constexpr float kDefaultMinSize = 26;
  takesHits = false;
  _style.minSize = kDefaultMinSize;
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  _style.Describe(fields);
  fields("text", _text);
}

void Text::Invalidate() {
  _layoutBox.reset();
  _measuredWidth.reset();
  SetVerticesDirty();
}

void Text::SetText(const FormatArg& text) {
  std::string printed = text.ToString();
  if (printed == _text) return;
  _text = std::move(printed);
  Invalidate();
}

void Text::SetStyle(TextStyle style) {
  if (style == _style) return;
  _style = std::move(style);
  Invalidate();
}

void Text::SetFont(const FontPtr& font) {
  if (std::exchange(_style.font, font) != font) Invalidate();
}

void Text::SetFontSize(float size) {
  if (std::exchange(_style.size, size) != size) Invalidate();
}

const TextLayout& Text::Layout() {
  const Rect box = Host().LocalRect();
  if (_layoutBox == box) return _layout;
  TextStyle style = _style;
  if (!HasBox()) {
    style.wrap = false;
    style.minSize = 0;
  }
  _layout = TextLayout(_text, style, box);
  _layoutBox = box;
  return _layout;
}

bool Text::Overflows() { return HasBox() && Layout().Overflows(); }

// Rounded up, so that a text fitted to this size is not found too large by a hair.
Vec2 Text::PreferredSize() {
  const float width = Host().Size().x;
  if (_measuredWidth != width) {
    const Vec2 exact{TextLayout::Measure(_text, _style).x, TextLayout::Measure(_text, _style, width).y};
    _preferredSize = glm::floor(exact) + 1.f;
    _measuredWidth = width;
  }
  return _preferredSize;
}

}  // namespace engine
