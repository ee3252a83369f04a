/*
 * Returns the folders that SOURCE_DIR and BINARY_DIR name at compile time.
 */
#include "support/paths.h"

namespace test {

std::filesystem::path SourceFolder() { return SOURCE_DIR; }

std::filesystem::path BuildFolder() { return BINARY_DIR; }

}  // namespace test
