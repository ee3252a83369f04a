#pragma once

#include "engine/scene/scene_object.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

// What the preparation screen needs of a piece of either kind.
class IGridRect {
 public:
  virtual GridItemType GetGridItemType() const = 0;
  virtual ObjectHandle GetRoot() const = 0;
  // The bounds of its squares: each in its own space as last measured, and in the world as they are now.
  virtual Rect GetItemLocalRect() const = 0;
  virtual Rect GetItemWorldRect() = 0;

 protected:
  ~IGridRect() = default;
};

}  // namespace tarnwick
