#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// An aid to laying out a level: it repeats an object in a row, as the tiles of a backdrop are.
class SceneGenerator : public Component {
 public:
  static constexpr const char* kButtonLabel = "生成";

  // Makes `count` active copies beside the original, `width` apart, the first where the original is.
  void Generate() const;

  void Describe(Fields& fields) override;

  ObjectHandle itemCopy;
  int count = 0;
  float width = 13.64f;
};

}  // namespace tarnwick
