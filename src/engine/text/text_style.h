#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/text/font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(TextVerticalAlign, Top, Middle, Bottom)

// All that decides how a text is set, apart from its colour.
struct TextStyle {
  // A component that has a style calls this from its own Describe, so templates write the fields flat.
  void Describe(Fields& fields);

  bool operator==(const TextStyle&) const = default;

  FontPtr font;  // none is the default font
  float size = 40;
  float minSize = 0;  // above 0, a text too large for its box shrinks as far as this
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  bool colorTags = true;  // <color=#RRGGBB>, <color=#RRGGBBAA> and </color>, which may nest
  float lineSpacing = 1;
  // These replace the font's own.
  std::optional<Color> outlineColor;
  std::optional<float> outlineWidth;
  std::optional<float> drop;
};

}  // namespace engine
