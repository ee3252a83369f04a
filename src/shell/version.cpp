/*
 * Returns the version text that the macro TARNWICK_VERSION holds.
 */
#include "shell/version.h"

namespace tarnwick {

std::string GameVersion() { return TARNWICK_VERSION; }

}  // namespace tarnwick
