#pragma once

#include "framework/library/authoring_tool.h"

namespace tarnwick {

// An aid to laying out a level: it repeats an object in a row, as the tiles of a backdrop are.
class SceneGenerator : public AuthoringTool {
 public:
  static constexpr Rect kGenerateButton{{100, 100}, {200, 150}};  // taller than the others

  std::string_view ButtonLabel() const override { return "生成"; }
  Rect ButtonRect() const override { return kGenerateButton; }
  void PressButton() override { Generate(); }

  // Makes `count` active copies beside the original, `width` apart, the first where the original is.
  void Generate() const;

  void Describe(Fields& fields) override;

  ObjectHandle itemCopy;
  int count = 0;
  float width = 13.64f;
};

}  // namespace tarnwick
