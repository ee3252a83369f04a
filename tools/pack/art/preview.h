#pragma once

#include "pack/files.h"

namespace pack {

struct PreviewOptions {
  // An SVG file or a folder of them.
  fs::path art;
  fs::path png;
  std::string only;
  double zoom = 1;
  bool assemble = false;
};

// Draws sprites side by side with their names, sizes, boxes and slices. A rig's sheets are also drawn
// assembled, over a grid of 100 units through the origin.
void WritePreview(const PreviewOptions& options);

}  // namespace pack
