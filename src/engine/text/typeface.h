#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/text/distance_field.h"

struct hb_font_t;

namespace engine {

// One font file. Lengths are in sizes (ems), and y = 0 is halfway up a capital letter, so that faces of
// different build line up on the middle of a line.
class Typeface : public Asset {
 public:
  static AssetPtr<Typeface> Load(const std::string& path);
  Typeface(std::string bytes, const std::string& path);

  bool Has(char32_t character) const;
  // The rest answer for the face's "missing" sign when it lacks the character.
  float Advance(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;
  Rect Bounds(char32_t character) const;
  std::vector<Segment> Outline(char32_t character) const;

 private:
  uint32_t GlyphOf(char32_t character) const;

  std::string _bytes;
  std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
  float _unit = 0;
  float _middle = 0;
  mutable std::unordered_map<uint64_t, float> _kerning;
};

}  // namespace engine
