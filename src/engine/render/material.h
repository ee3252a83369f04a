#pragma once

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace engine {

// The effects something is drawn with. There is only one shader, and a material travels in the vertices, so
// mixing materials costs no draw call. Each drawable holds its own by value: `Material{}` is the plain look,
// and the shared ones ("Shader/Gray", the font materials) are assets to copy from.
struct Material : Asset {
  static AssetPtr<Material> Load(const std::string& path);

  bool operator==(const Material& other) const;

  bool grey = false;
  bool additive = false;
  float flash = 0;  // 1 turns every colour white
  // On text, the colour of the outline; on a picture, the colour that its dark parts take.
  std::optional<Color> outlineColor;
  // Text only: replaces the width that its style or font gives.
  std::optional<float> outlineWidth;
};

using MaterialPtr = AssetPtr<Material>;

// The path of a material asset, or its fields: `{additive: true}`.
void ReadValue(const Json& json, Material& material);

}  // namespace engine
