#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How a package lies in its folder, and on a static web server:
//
//   version               the current version, on one line; replacing this file switches content in one step
//   <version>.manifest    JSON: every bundle with its size, its hash and the assets in it
//   <hash>.bundle         assets end to end, each compressed on its own and checksummed
//
// The content packer compiles this file too, so it depends on nothing else in the engine.

namespace engine {

// A package's file is missing, cut short or corrupt.
class PackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kPackageVersionFile = "version";
inline constexpr std::string_view kManifestExtension = ".manifest";
inline constexpr std::string_view kBundleExtension = ".bundle";
// A server offers its bundles masked: every byte is combined with a key by exclusive or.
inline constexpr std::uint8_t kDefaultBundleKey = 64;

// Where an asset's compressed bytes lie in its bundle.
struct PackedAsset {
  std::string path;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

// The unit of download. Its file is named for its hash, so versions share the bundles that did not change.
struct Bundle {
  std::string name;
  std::string hash;
  std::uint64_t size = 0;
  std::vector<PackedAsset> assets;

  std::string FileName() const { return hash + std::string(kBundleExtension); }
};

// The table of contents of one version of a package. The version is the hash of the manifest's own text.
struct PackageManifest {
  std::vector<Bundle> bundles;

  // Throws a PackageError unless the text is that version's and well formed. No file name that comes out of
  // a parsed manifest can leave the package's folder.
  static PackageManifest Parse(std::string_view text, std::string_view version);
  // Throws a PackageError if the text cannot be a version.
  static std::string FileName(std::string_view version);
  std::string ToText() const;
};

// A 128-bit hash, in hexadecimal.
std::string ContentHash(std::string_view bytes);

std::string CompressAsset(std::string_view bytes);
// Changes whenever CompressAsset packs differently, so that what was packed before is not taken for its work.
std::string_view CompressionName();
// Throws a PackageError if the bytes are damaged.
std::string DecompressAsset(std::string_view compressed);
// The same a piece at a time, so that a large asset never needs a buffer of its whole size. `next` gives the
// compressed bytes in order, and nothing once they are all given. Throws a PackageError if they are damaged,
// which may be only found at their end, after their pieces were handed over.
void DecompressAssetInPieces(const std::function<std::string_view()>& next,
                             const std::function<void(std::string_view)>& piece);

// The asset that holds one page of an atlas or picture: rows of premultiplied RGBA, top row first.
std::string AtlasPagePath(std::string_view atlasPath, int page);

}  // namespace engine
