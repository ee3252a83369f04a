#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace engine {

class Fields;
class Typeface;

// A length that grows with the size of the type, up to a limit.
struct TypeMeasure {
  float At(float size) const { return std::min(size * share + plus, limit); }
  void Describe(Fields& fields);

  float share = 0;
  float plus = 0;
  float limit = 1000;
};

// A way to set text: the typefaces to try for each character, in order, and the outline and drop that it has
// unless a style says otherwise.
struct Font : Asset {
  static AssetPtr<Font> Load(const std::string& path);
  // "Fonts/Default", or "Fonts/Builtin" while the package that holds it is not mounted. Throws ContentError.
  static AssetPtr<Font> Default();

  void Describe(Fields& fields);

  std::string name;  // the last step of its path
  std::vector<AssetPtr<Typeface>> faces;
  float lineHeight = 1.15f;  // in sizes
  Color outlineColor{0, 0, 0};
  TypeMeasure outline;  // how far it reaches beyond the letters
  TypeMeasure drop;     // how far below them a second outline lies
};

using FontPtr = AssetPtr<Font>;

}  // namespace engine
