#pragma once

#include "engine/ui/layout_controller.h"

namespace engine {

// Makes the canvas beside it fill its camera's view, in units that match a reference screen's width or
// height.
class CanvasScaler : public LayoutController {
 public:
  Vec2 referenceResolution{1080, 1920};

  // 0 keeps the reference width, 1 the reference height.
  float Match() const { return _match; }
  void SetMatch(float match);
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  bool Settle() override;

 private:
  float _match = 1;
};

}  // namespace engine
