#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Gives a file new contents in one step: whatever happens, it holds all of the old or all of the new. Throws
// a std::system_error.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
