#pragma once

#include "engine/ui/layout_controller.h"

namespace engine {

// Gives its object the width or height (or both) that the layout group or text beside it prefers.
class SizeFitter : public LayoutController {
 public:
  bool width = false;
  bool height = false;
  Vec2 minSize;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  bool Settle() override;

 private:
  Handle<Component> _sourceOwner;
  SizeSource* _source = nullptr;  // the same component
};

}  // namespace engine
