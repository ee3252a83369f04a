/*
 * Lets tests locate files in the source and build folders.
 */
#pragma once

#include <filesystem>

namespace test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace test
