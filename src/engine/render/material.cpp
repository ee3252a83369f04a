/*
 * Reads a material from JSON, either as a path to copy from or as an object of fields, and
 * compares two by value. Loading an asset goes through the same ReadValue.
 */
#include "engine/render/material.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

struct MaterialFields {
  void Describe(Fields& fields) {
    fields("grey", material.grey);
    fields("additive", material.additive);
    fields("flash", material.flash);
    fields("outlineColor", material.outlineColor);
    fields("outlineWidth", material.outlineWidth);
  }

  // A reference, so that reading the fields fills in the caller's material.
  Material& material;
};

}  // namespace

REGISTER_ASSET(Material, "Shader/");
REGISTER_ASSET(Material, "Fonts/SDF/MainFont Atlas Material");
REGISTER_ASSET(Material, "Fonts/SDF/TextFont Atlas Material");

MaterialPtr Material::Load(const std::string& path) {
  auto material = std::make_shared<Material>();
  ReadValue(Assets().ReadJson(path), *material);
  return material;
}

// A field added to Material belongs here too, or two materials that differ only in it compare
// equal.
bool Material::operator==(const Material& other) const {
  return grey == other.grey && additive == other.additive && flash == other.flash &&
         outlineColor == other.outlineColor && outlineWidth == other.outlineWidth;
}

void ReadValue(const Json& json, Material& material) {
  if (json.IsString()) {
    material = *Assets().Load<Material>(json.String());
  } else {
    MaterialFields target{material};
    Fields::Read(json, target);
  }
}

}  // namespace engine
