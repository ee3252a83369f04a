#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_decryption.h"
#include "engine/assets/package_format.h"

namespace engine {

// One version of the packed content. Opening it checks the manifest and each bundle's size; an asset's bytes
// are fetched and checked when it is read. Every failure is a ContentError that names the file.
class Package : public AssetSource {
 public:
  // A bundle that is not in `folder` is looked for in `fallback`, so an update holds only what changed.
  // The decryption, if any, is for the bundles in `folder` alone.
  explicit Package(const std::filesystem::path& folder, const std::filesystem::path& fallback = {},
                   std::shared_ptr<const BundleDecryption> decryption = {});

  const std::string& Version() const { return _version; }
  const PackageManifest& Manifest() const { return _manifest; }

  bool Contains(std::string_view path) const override { return _places.contains(path); }
  std::string Read(std::string_view path) const override;
  void ReadInPieces(std::string_view path, const std::function<void(std::string_view)>& piece) const override;
  std::vector<std::string> Paths() const override;

 private:
  struct Place {
    size_t bundle;
    uint64_t offset;
    uint64_t size;
  };

  struct BundleFile {
    std::filesystem::path path;
    std::shared_ptr<const BundleDecryption> decryption;
  };

  void AddBundle(const Bundle& bundle, BundleFile file);
  // Throws ContentError if there is no such asset.
  const Place& PlaceOf(std::string_view path) const;

  std::string _version;
  PackageManifest _manifest;
  std::vector<BundleFile> _bundleFiles;
  std::map<std::string, Place, std::less<>> _places;
};

}  // namespace engine
