#pragma once

#include <nlohmann/json.hpp>

#include "pack/files.h"

namespace pack {

using Json = nlohmann::ordered_json;

// The key under which each object says where it was written, as "file:line".
inline constexpr char kPlaceKey[] = "@";

// Reads a YAML file, keeping the order of its keys and giving each object its place. A quoted scalar is
// always a string; a plain one is a boolean or a number where it reads as one. A key given twice is an
// error.
Json ReadYaml(const fs::path& file);

// Where an object that came from `ReadYaml` was written.
std::string PlaceOf(const Json& object);

}  // namespace pack
