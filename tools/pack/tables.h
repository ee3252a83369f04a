#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pack {

// Expands the design tables' sources, `folder`/*.yaml and `folder`/Texts/*.yaml, into the JSON text of each
// table, by its file name ("item_tbitem"). docs/content.md describes the sources. A fault in them throws a
// Error that starts with its file and line.
std::map<std::string, std::string> ExpandTables(const std::filesystem::path& folder);

}  // namespace pack
