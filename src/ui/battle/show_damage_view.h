#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// How a floating number looks. A colour that is not given is white, or for the outline the font's ink.
struct DamageTextStyle {
  std::optional<Color> topColor;
  std::optional<Color> bottomColor;
  int fontSize = 60;
  std::optional<Color> outlineColor;
  int outlineSize = 2;  // how far the outline drops below the letters
};

// One floating number: it pops up, rises and fades on game time, and then returns to its pool.
class ShowDamageView : public Component {
 public:
  void Show(const std::string& floatingText, Vec2 endLocalPos, const DamageTextStyle& style,
            Action complete = {});
  // Sets the text and its look without moving it, so that its size is known before it is placed.
  void SetLook(const std::string& floatingText, const DamageTextStyle& style);
  void PlayAnim(Vec2 endLocalPos, Action complete);
};

}  // namespace tarnwick
