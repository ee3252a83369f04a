/*
 * Binds each member of a TextStyle to a named field through the one Describe method, so a value
 * renamed here no longer matches templates that use the old name.
 */
#include "engine/text/text_style.h"

#include "engine/scene/fields.h"

namespace engine {

void TextStyle::Describe(Fields& fields) {
  fields("font", font);
  fields("size", size);
  fields("minSize", minSize);
  fields("align", align);
  fields("verticalAlign", verticalAlign);
  fields("wrap", wrap);
  fields("colorTags", colorTags);
  fields("lineSpacing", lineSpacing);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
  fields("drop", drop);
}

}  // namespace engine
