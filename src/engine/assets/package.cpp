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
  if (error) throw PackageError(error.message());
  return size;
}

std::string ReadBytes(const fs::path& file, uint64_t offset, uint64_t size) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes(size, '\0');
  stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes));
  if (!stream) throw PackageError("the file is missing or cut short");
  return bytes;
}

std::string ReadWhole(const fs::path& file) { return ReadBytes(file, 0, SizeOf(file)); }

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
    const bool own = fallback.empty() || fs::exists(folder / bundle.FileName());
    const fs::path file = (own ? folder : fallback) / bundle.FileName();
    Reading(file, [&] { AddBundle(bundle, {file, own ? decryption : nullptr}); });
  }
}

void Package::AddBundle(const Bundle& bundle, BundleFile file) {
  const uint64_t start = file.decryption ? file.decryption->GetFileOffset() : 0;
  if (const uint64_t size = SizeOf(file.path); size != start + bundle.size) {
    throw PackageError(fmt::format("the bundle {} has {} bytes, not {}", bundle.name, size, bundle.size));
  }
  for (const PackedAsset& asset : bundle.assets)
    _places[asset.path] = {_bundleFiles.size(), start + asset.offset, asset.size};
  _bundleFiles.push_back(std::move(file));
}

std::string Package::Read(std::string_view path) const {
  const auto found = _places.find(path);
  if (found == _places.end()) throw ContentError(fmt::format("the package has no asset \"{}\"", path));
  const Place& place = found->second;
  const auto& [file, decryption] = _bundleFiles[place.bundle];
  try {
    std::string bytes = ReadBytes(file, place.offset, place.size);
    if (decryption) decryption->Decrypt(bytes);
    return DecompressAsset(bytes);
  } catch (const PackageError& error) {
    throw ContentError(fmt::format("{}: \"{}\" is damaged: {}", file.string(), path, error.what()));
  }
}

std::vector<std::string> Package::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(_places.size());
  for (const auto& [path, place] : _places) paths.push_back(path);
  return paths;
}

}  // namespace engine
