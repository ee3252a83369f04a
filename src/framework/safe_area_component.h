#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Fits its rectangle, whose parent must fill the screen, to the safe area as it is at the start, and covers
// the insets above and below with bars of plain colour.
class SafeAreaComponent : public Component {
 public:
  // Takes the insets now, for those who measure before its first update.
  void Fit();

  void Describe(Fields& fields) override;
  void OnStart() override;

  bool isAdaptTop = true;
  Color topColor{0, 0, 0, 0};
  bool isAdaptBottom = true;
  Color bottomColor{0, 0, 0, 0};
  float bottomMinHeight = 0;  // in reference units

 private:
  Rect SafePixels() const;
  float PixelsPerUnit() const;
  ObjectHandle AddBar(std::string name, Color color, float pixels) const;
};

}  // namespace tarnwick
