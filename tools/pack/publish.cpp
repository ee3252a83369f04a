/*
 * Copies the package that the version file names into the served folder, masking the bundles on
 * the way. The manifest is copied unchanged, so the hashes in it are those of the bundles before
 * masking.
 */
#include "pack/publish.h"

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_decryption.h"
#include "engine/assets/package_format.h"

namespace pack {
namespace {

using namespace engine;

uint8_t KeyOf(const fs::path& settings) {
  if (settings.empty()) return kDefaultBundleKey;
  // Settings without a `bundleKey` fall back to the default, as does having no settings file.
  return nlohmann::json::parse(ReadFile(settings)).value("bundleKey", kDefaultBundleKey);
}

}  // namespace

void Publish(const PublishOptions& options) {
  const std::string versionText = ReadFile(options.package / kPackageVersionFile);
  // The version file ends in a line break, which is not part of the version.
  const std::string version = versionText.substr(0, versionText.find('\n'));
  const std::string manifest = ReadFile(options.package / PackageManifest::FileName(version));
  const FileStreamDecryption mask(KeyOf(options.settings));
  for (const Bundle& bundle : PackageManifest::Parse(manifest, version).bundles) {
    std::string bytes = ReadFile(options.package / bundle.FileName());
    mask.Decrypt(bytes);  // masking is its own inverse
    WriteFile(options.served / bundle.FileName(), bytes);
  }
  WriteFile(options.served / PackageManifest::FileName(version), manifest);
  WriteFile(options.served / kPackageVersionFile, versionText);
}

}  // namespace pack
