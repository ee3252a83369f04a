/*
 * Makes a variant of the built package without copying it: existing bundles become symbolic links,
 * and only the manifest, the version file and any replacement bundle are written.
 */
#include "support/edited_package.h"

#include "engine/assets/package.h"
#include "engine/storage/replace_file.h"
#include "support/paths.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

void WriteEditedPackage(const fs::path& folder, const std::string& path,
                        const std::optional<std::string>& bytes) {
  const fs::path original = BuildFolder() / "share/tarnwick/DefaultPackage";
  PackageManifest manifest = Package(original).Manifest();
  fs::create_directories(folder);
  for (Bundle& bundle : manifest.bundles) {
    // Removing the entry from the manifest is enough to hide the asset; its bytes stay in the
    // linked bundle.
    std::erase_if(bundle.assets, [&](const PackedAsset& asset) { return asset.path == path; });
    if (!fs::exists(folder / bundle.FileName()))
      fs::create_symlink(original / bundle.FileName(), folder / bundle.FileName());
  }
  if (bytes) {
    const std::string packed = CompressAsset(*bytes);
    manifest.bundles.push_back({"Edited", ContentHash(packed), packed.size(), {{path, 0, packed.size()}}});
    ReplaceFile(folder / manifest.bundles.back().FileName(), packed);
  }
  // The manifest's file name holds the hash of its text, and the version file, written last,
  // points to it.
  const std::string text = manifest.ToText();
  ReplaceFile(folder / PackageManifest::FileName(ContentHash(text)), text);
  ReplaceFile(folder / kPackageVersionFile, ContentHash(text));
}

}  // namespace test
