#pragma once

#include <string>

namespace cfg {

// Which car to spawn in battle: `Path` names its template below "Prefab/Car/".
struct CarConfig {
  int ID = 0;
  std::string Path = "Tank1";
};

}  // namespace cfg
