#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_controller.h"
#include "framework/prelude.h"

namespace tarnwick {

// Lets the look of a piece catch up with it after a jump. The piece and its squares are always exactly where
// the rules put them; only the children listed in `parts` trail behind.
class PieceGlide : public LayoutController {
 public:
  // Eases in from where the piece was last drawn. Call it in the frame of the jump, before or after.
  void Begin() { _hasJumped = true; }
  // The same, starting at that many times its size.
  void Pop(float fromScale);

  void Describe(Fields& fields) override;
  void OnWake() override;
  bool Settle() override { return false; }
  void OnLayoutDone() override;

 private:
  void MeasureJump();

  std::vector<ObjectHandle> _parts;
  std::vector<Vec2> _restPositions;
  std::optional<Affine> _drawnPose;
  std::optional<float> _popScale;
  Vec2 _startOffset{};
  float _startScale = 1;
  float _progress = 1;
  bool _hasJumped = false;
};

}  // namespace tarnwick
