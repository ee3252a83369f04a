#pragma once

#include "pack/art/bitmap.h"

namespace pack {

inline constexpr int kLargestPage = 4096;

// Some of an atlas's rectangles, placed on a page that is no larger than they need.
struct PageLayout {
  struct Cell {
    // Which of the rectangles this is.
    std::size_t index;
    int x;
    int y;
  };

  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
};

// Places rectangles, none larger than `kLargestPage`, on as few pages as hold them. Only their sizes are
// read.
std::vector<PageLayout> LayOutPages(const std::vector<PixelRect>& rectangles);

}  // namespace pack
