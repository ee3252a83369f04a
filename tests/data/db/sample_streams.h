#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/paths.h"

namespace test {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The records of which an independent serialiser has written a stream.
constexpr const char* kSampleKeys[] = {"User_Data", "Garage_Data", "LevelProgress_Data", "Shop_Data",
                                       "Task_Data"};

inline Bytes SampleStream(const std::string& key) {
  return ReadBytes(SourceFolder() / "tests/data/streams" / (key + ".bin"));
}

}  // namespace test
