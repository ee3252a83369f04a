#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace tarnwick {

// Names a layer canvas. The numbers rank the layers; they are not sorting orders.
enum class WindowLayer { BASE = 0, WINDOW = 200, CHILD = 400, POP = 600, GUIDE = 800 };
ENUM_NAMES(WindowLayer, BASE, WINDOW, CHILD, POP, GUIDE)

// The age, in minutes since it was built, from which a hidden window is no longer kept.
enum class CacheTime { ONCE = 0, ONEM = 1, TENM = 10, MAX = 1000 };

enum class LoadType { ASYNC, SYNC };

struct WindowConfig {
  std::string ViewName;
  std::string Prefab;
  std::string AtlasName;  // if any, held for as long as the window exists
  CacheTime Cache = CacheTime::ONCE;
  WindowLayer Layer = WindowLayer::POP;
};

struct UIConfig {
  LoadType UILoadMode = LoadType::ASYNC;
};

}  // namespace tarnwick
