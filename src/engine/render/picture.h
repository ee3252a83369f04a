#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Opaque pixels read back from the graphics card.
struct Picture {
  // Counted from the bottom left, as screen points are.
  Color At(int x, int y) const;
  // Throws if the file cannot be written.
  void WritePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first
};

}  // namespace engine
