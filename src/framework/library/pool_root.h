#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

namespace PoolRootTool {

inline constexpr const char* POOLNAME = "@ObjectPoolRoot";

// The parent of every pool's root. It is made when first asked for, and survives scene loads.
ObjectHandle Root();

}  // namespace PoolRootTool

// Where a pool of components keeps its objects: those in use below ShowRoot, and the idle ones, still active,
// below HideRoot, far out of view. Pools of one name share these.
class PoolRoot {
 public:
  static constexpr float FARDIS = 10000;
  static constexpr const char* SHOWROOTNAME = "ShowRoot";
  static constexpr const char* HideROOTNAME = "HideRoot";

  explicit PoolRoot(const std::string& poolName);

  ObjectHandle Root;
  ObjectHandle ShowRoot;
  ObjectHandle HideRoot;
};

}  // namespace tarnwick
