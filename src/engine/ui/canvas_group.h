#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades, or shuts off from the pointer, every graphic on and below its object. Alpha 0 alone does not stop
// hits.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool takesHits = true;     // if not, the pointer passes through
  bool interactable = true;  // if not, the pointer is stopped but nobody hears of it

  void Describe(Fields& fields) override;
};

// Cuts the graphics on and below its object, and their hits, to its rectangle.
class ClipRect : public Component {};

}  // namespace engine
