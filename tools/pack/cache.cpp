#include "pack/cache.h"

#include <fmt/format.h>

#include "engine/assets/package_format.h"

// An entry is a line with the hash of the rest, then for each asset a line with its path, a line with its
// size, and its bytes.

namespace pack {
namespace {

std::string TakeLine(std::string_view& text) {
  std::string line(text.substr(0, text.find('\n')));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace

std::optional<std::vector<Asset>> Cache::Find(std::string_view inputs) const {
  const fs::path file = _folder / engine::ContentHash(inputs);
  if (!fs::exists(file)) return std::nullopt;
  const std::string entry = ReadFile(file);
  std::string_view rest = entry;
  const std::string hash = TakeLine(rest);
  if (hash != engine::ContentHash(rest)) return std::nullopt;

  std::vector<Asset> assets;
  while (!rest.empty()) {
    Asset& asset = assets.emplace_back(TakeLine(rest));
    const std::size_t size = std::stoull(TakeLine(rest));
    asset.bytes = rest.substr(0, size);
    rest.remove_prefix(asset.bytes.size());
  }
  return assets;
}

void Cache::Store(std::string_view inputs, const std::vector<Asset>& assets) const {
  std::string body;
  for (const Asset& asset : assets)
    body += fmt::format("{}\n{}\n{}", asset.path, asset.bytes.size(), asset.bytes);
  WriteFile(_folder / engine::ContentHash(inputs), engine::ContentHash(body) + '\n' + body);
}

}  // namespace pack
