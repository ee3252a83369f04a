/*
 * Opens one version of the content from a folder and serves its assets by path. The version file
 * names the manifest, the manifest lists the bundles, and each bundle's assets go into one map as
 * a file index, an offset and a size. A read looks its path up there, takes that stretch of the
 * file, decrypts it and unpacks it. The helpers throw a PackageError that names no file, and their
 * callers turn it into a ContentError that does.
 */
#include "engine/assets/package.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs something that reads a file, and blames the file for what goes wrong.
template <class Function>
auto Reading(const fs::path& file, Function read) {
  try {
    return read();
  } catch (const PackageError& error) {
    throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

uint64_t SizeOf(const fs::path& file) {
  std::error_code error;
  const uint64_t size = fs::file_size(file, error);
  // Without the error code a missing file would throw a filesystem_error, which Reading does not
  // catch.
  if (error) throw PackageError(error.message());
  return size;
}

std::string ReadBytes(const fs::path& file, uint64_t offset, uint64_t size) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(size, '\0');
  stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes));
  // One test covers all three steps: a stream that failed to open or seek stays failed, and one
  // that ends early fails too.
  if (!stream) throw PackageError("the file is missing or cut short");
  return bytes;
}

std::string ReadWhole(const fs::path& file) { return ReadBytes(file, 0, SizeOf(file)); }

ContentError DamagedAsset(const fs::path& file, std::string_view path, const PackageError& error) {
  return ContentError(fmt::format("{}: \"{}\" is damaged: {}", file.string(), path, error.what()));
}

// Large enough that reading a file piece by piece costs no more than reading it whole.
constexpr uint64_t kReadPieceBytes = 256 << 10;

// Gives a stretch of a file a piece at a time, and nothing once it is all given.
class PieceReader {
 public:
  PieceReader(const fs::path& file, uint64_t offset, uint64_t size, const BundleDecryption* decryption)
      : _stream(file, std::ios::binary), _left(size), _decryption(decryption) {
    _stream.seekg(static_cast<std::streamoff>(offset));
  }

  std::string_view Next() {
    // A stretch of 600 KiB comes as 256, 256 and 88 KiB, then as an empty view, which tells
    // DecompressAssetInPieces that the input is over.
    _piece.resize(std::min(_left, kReadPieceBytes));
    if (_piece.empty()) return {};
    if (!_stream.read(_piece.data(), std::ssize(_piece)))
      throw PackageError("the file is missing or cut short");
    _left -= _piece.size();
    // Works in the buffer that the returned view points into, so a view holds only until the next
    // call.
    if (_decryption) _decryption->Decrypt(_piece);
    return _piece;
  }

 private:
  std::ifstream _stream;
  uint64_t _left;
  const BundleDecryption* _decryption;
  std::string _piece;
};

}  // namespace

Package::Package(const fs::path& folder, const fs::path& fallback,
                 std::shared_ptr<const BundleDecryption> decryption) {
  const fs::path versionFile = folder / kPackageVersionFile;
  const fs::path manifestFile = Reading(versionFile, [&] {
    const std::string text = ReadWhole(versionFile);
    _version = text.substr(0, text.find('\n'));
    return folder / PackageManifest::FileName(_version);
  });
  _manifest =
      Reading(manifestFile, [&] { return PackageManifest::Parse(ReadWhole(manifestFile), _version); });

  for (const Bundle& bundle : _manifest.bundles) {
    // With no fallback a missing bundle still counts as the folder's own, so SizeOf fails on it
    // and the error names the place where it belongs.
    const bool own = fallback.empty() || fs::exists(folder / bundle.FileName());
    const fs::path file = (own ? folder : fallback) / bundle.FileName();
    Reading(file, [&] { AddBundle(bundle, {file, own ? decryption : nullptr}); });
  }
}

void Package::AddBundle(const Bundle& bundle, BundleFile file) {
  const uint64_t start = file.decryption ? file.decryption->GetFileOffset() : 0;
  // With a file offset of 32, a bundle of 1000 bytes must be a file of 1032, and its asset at
  // offset 100 is entered at 132.
  if (const uint64_t size = SizeOf(file.path); size != start + bundle.size) {
    throw PackageError(fmt::format("the bundle {} has {} bytes, not {}", bundle.name, size, bundle.size));
  }
  // The index is the one that the push_back below will give this file, so the places must be
  // entered first. A path that an earlier bundle also holds now points here.
  for (const PackedAsset& asset : bundle.assets)
    _places[asset.path] = {_bundleFiles.size(), start + asset.offset, asset.size};
  _bundleFiles.push_back(std::move(file));
}

const Package::Place& Package::PlaceOf(std::string_view path) const {
  const auto found = _places.find(path);
  if (found == _places.end()) throw ContentError(fmt::format("the package has no asset \"{}\"", path));
  return found->second;
}

std::string Package::Read(std::string_view path) const {
  const Place& place = PlaceOf(path);
  const auto& [file, decryption] = _bundleFiles[place.bundle];
  try {
    std::string bytes = ReadBytes(file, place.offset, place.size);
    if (decryption) decryption->Decrypt(bytes);
    return DecompressAsset(bytes);
  } catch (const PackageError& error) {
    throw DamagedAsset(file, path, error);
  }
}

void Package::ReadInPieces(std::string_view path, const std::function<void(std::string_view)>& piece) const {
  const Place& place = PlaceOf(path);
  const auto& [file, decryption] = _bundleFiles[place.bundle];
  try {
    // The bare pointer lasts for the whole read, as _bundleFiles shares ownership of the
    // decryption.
    PieceReader reader(file, place.offset, place.size, decryption.get());
    DecompressAssetInPieces([&] { return reader.Next(); }, piece);
  } catch (const PackageError& error) {
    throw DamagedAsset(file, path, error);
  }
}

std::vector<std::string> Package::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(_places.size());
  for (const auto& [path, place] : _places) paths.push_back(path);
  return paths;
}

}  // namespace engine
