#pragma once

#include <string>

namespace tarnwick {

// Such as "1.0.0".
std::string GameVersion();

}  // namespace tarnwick
