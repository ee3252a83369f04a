#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace cfg {

// A Tables::Loader that reads "Tables/" followed by the file name from the mounted packages: nothing when
// they lack the file, a ContentError when it is not JSON. The game goes through its resource manager instead;
// this is for the tools and tests that check packages without starting the game.
std::optional<engine::Json> ReadPackagedTable(const std::string& fileName);

}  // namespace cfg
