#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The frame that a window shows, kept so that one which would draw the same picture need not be drawn again.
// Two frames draw the same when they have the same background, viewport, vertices and draw calls, and each
// call's textures are the same pictures as before, in the same copies on the device.
class ShownFrame {
 public:
  // Whether drawing `frame` into `viewport` would give the picture shown now. If not, it is remembered as
  // what will be shown. A frame that fetches pictures for later is never the same.
  bool WouldShowTheSame(const Frame& frame, const Rect& viewport);
  // After the window lost its picture, as when it is uncovered or resized.
  void Forget() { _isKept = false; }

 private:
  struct Call {
    bool operator==(const Call&) const = default;

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::array<const void*, 2 * DrawCall::kMostTextures> textures{};  // each picture and its device's copy
    bool hasEffects = false;
  };

  static std::vector<Call> CallsOf(const Batch& batch);

  bool _isKept = false;
  Color _background;
  Rect _viewport;
  std::vector<PackedVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Call> _calls;
};

}  // namespace engine
