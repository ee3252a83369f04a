#pragma once

namespace pack {

// A rectangle in a drawing's units, with y down.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

}  // namespace pack
