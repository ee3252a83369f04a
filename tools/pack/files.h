#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

// Writes the file and its folders. Other processes see the old file or the new one, never a part.
void WriteFile(const fs::path& file, std::string_view bytes);

// The files below a folder, sorted and without hidden ones; none if there is no such folder.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = "");

// How messages name a file: from the working folder if it lies below it.
std::string DisplayName(const fs::path& file);

}  // namespace pack
