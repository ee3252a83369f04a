/*
 * Lists the content folder once and lets steps claim files from that list. A claimed file is gone
 * for later steps, so a step with a broad pattern has to come after the narrower ones.
 */
#include "pack/plan.h"

#include <algorithm>

namespace pack {

Plan::Plan(const fs::path& content, const fs::path& shared) : _roots{content} {
  if (!shared.empty()) _roots.push_back(shared);
  for (const fs::path& file : ListFiles(content))
    _untaken.push_back({file, file.lexically_relative(content)});
}

std::vector<Source> Plan::Take(std::string_view prefix, std::string_view suffix) {
  // The test is negated to move the matches to the end, in their sorted order, where they are cut
  // off.
  const auto matches = std::ranges::stable_partition(_untaken, [&](const Source& source) {
    return !source.path.starts_with(prefix) || !source.path.ends_with(suffix);
  });
  std::vector<Source> taken(matches.begin(), matches.end());
  _untaken.erase(matches.begin(), matches.end());
  return taken;
}

}  // namespace pack
