#include "engine/assets/content_check.h"

#include <fmt/format.h>

#include "engine/assets/package_format.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

// Atlases lie among other assets, as a rig's parts do, and are known by their pages.
AssetPtr<Asset> LoadAnyKind(const std::string& path) {
  if (Assets().Contains(AtlasPagePath(path, 0))) return Assets().Load<Atlas>(path);
  if (path.find('#') != std::string::npos) return nullptr;
  const AssetKind* innermost = nullptr;
  for (const auto& [folder, kind] : Registry<AssetKind>::All()) {
    if (path.starts_with(folder)) innermost = &kind;
  }
  return innermost ? innermost->load(path) : nullptr;
}

}  // namespace

std::vector<std::string> CheckContent() {
  std::vector<std::string> faults;
  std::vector<AssetPtr<Asset>> loaded;  // held, so that what many assets share is loaded once
  for (const std::string& path : Assets().Paths()) {
    const auto report = [&](std::string_view fault) {
      faults.push_back(fmt::format("{} (loading {})", fault, path));
    };
    const LogTap tap([&](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) report(text);
    });
    try {
      loaded.push_back(LoadAnyKind(path));
    } catch (const std::exception& error) {
      report(error.what());
    }
  }
  return faults;
}

}  // namespace engine
