#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace test {

// Writes the game's package to a new folder with one asset replaced or, given nothing, left out.
void WriteEditedPackage(const std::filesystem::path& folder, const std::string& path,
                        const std::optional<std::string>& bytes);

}  // namespace test
