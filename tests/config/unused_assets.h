#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace test {

// The assets among `paths`, and the sprites of their atlases, that the game cannot reach. It reaches what the
// tables name, what the code below `sources` names, and whatever those assets refer to in turn.
//
// The code names an asset by a string that is the end of its path ("TipView", "Cell/ItemCell"), a whole
// series by a string that it adds to ("bg_kaung_" + quality), and the template of a window or cell by its
// class. A common word may therefore hide an unused sprite of that name.
std::vector<std::string> FindUnusedAssets(const std::vector<std::string>& paths,
                                          const std::set<std::string>& namedByTables,
                                          const std::filesystem::path& sources);

}  // namespace test
