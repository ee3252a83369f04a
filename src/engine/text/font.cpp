/*
 * Reads fonts from JSON through the fields that the Describe methods name, and picks the default
 * font.
 */
#include "engine/text/font.h"

#include "engine/scene/fields.h"
#include "engine/text/typeface.h"

namespace engine {

REGISTER_ASSET(Font, "Fonts/");

void TypeMeasure::Describe(Fields& fields) {
  fields("share", share);
  fields("plus", plus);
  fields("limit", limit);
}

FontPtr Font::Load(const std::string& path) {
  auto font = std::make_shared<Font>();
  // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the name is the whole
  // path.
  font->name = path.substr(path.rfind('/') + 1);
  Fields::Read(Assets().ReadJson(path), *font);
  if (font->faces.empty()) throw ContentError(path + ": a font needs at least one face");
  return font;
}

FontPtr Font::Default() {
  struct KeptLoaded {
    FontPtr font;
  };
  // Asked again on each call, so the default can change as packages do; the stored pointer keeps
  // the latest one referenced.
  const bool hasPackage = Assets().Contains("Fonts/Default");
  return Service<KeptLoaded>().font = Assets().Load<Font>(hasPackage ? "Fonts/Default" : "Fonts/Builtin");
}

void Font::Describe(Fields& fields) {
  fields("faces", faces);
  fields("lineHeight", lineHeight);
  fields("outlineColor", outlineColor);
  fields("outline", outline);
  fields("drop", drop);
}

}  // namespace engine
