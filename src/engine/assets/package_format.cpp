#include "engine/assets/package_format.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <xxhash.h>
#include <zstd.h>

#include <memory>

namespace engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PackedAsset, path, offset, size)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bundle, name, hash, size, assets)

namespace {

constexpr int kFormat = 1;
constexpr int kCompressionLevel = 12;
// An asset unpacked a piece at a time needs a buffer of this much of what came before; pixels find their
// matches within a few rows anyway.
constexpr int kWindowLog = 20;  // CompressionName says this
constexpr std::size_t kHashLength = 32;
constexpr std::uint64_t kLargestAsset = 256 << 20;

void RequireHash(std::string_view text, std::string_view what) {
  if (text.size() != kHashLength || text.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    throw PackageError(fmt::format("{} is malformed", what));
  }
}

void Validate(const Bundle& bundle) {
  RequireHash(bundle.hash, "the hash of the bundle " + bundle.name);
  for (const PackedAsset& asset : bundle.assets) {
    if (asset.offset > bundle.size || asset.size > bundle.size - asset.offset) {
      throw PackageError(asset.path + " lies outside its bundle");
    }
  }
}

}  // namespace

PackageManifest PackageManifest::Parse(std::string_view text, std::string_view version) {
  if (ContentHash(text) != version) throw PackageError("the manifest is corrupt");
  PackageManifest manifest;
  try {
    const auto json = nlohmann::json::parse(text);
    if (json.at("format") != kFormat) throw PackageError("the manifest is for another version of the game");
    json.at("bundles").get_to(manifest.bundles);
  } catch (const nlohmann::json::exception& error) {
    throw PackageError(fmt::format("the manifest is malformed: {}", error.what()));
  }
  for (const Bundle& bundle : manifest.bundles) Validate(bundle);
  return manifest;
}

std::string PackageManifest::FileName(std::string_view version) {
  RequireHash(version, "the version");
  return fmt::format("{}{}", version, kManifestExtension);
}

std::string PackageManifest::ToText() const {
  return nlohmann::json{{"format", kFormat}, {"bundles", bundles}}.dump();
}

std::string ContentHash(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::string CompressAsset(std::string_view bytes) {
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowLog);
  std::string compressed(ZSTD_compressBound(bytes.size()), '\0');
  const std::size_t size =
      ZSTD_compress2(context.get(), compressed.data(), compressed.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(size)) throw PackageError(ZSTD_getErrorName(size));
  return compressed.substr(0, size);
}

std::string_view CompressionName() { return "zstd level 12, window 2^20"; }

std::string DecompressAsset(std::string_view compressed) {
  // The library's two error values are larger than any size.
  const std::uint64_t size = ZSTD_getFrameContentSize(compressed.data(), compressed.size());
  if (size > kLargestAsset) throw PackageError("its header is corrupt");
  std::string bytes(size, '\0');
  const std::size_t result =
      ZSTD_decompress(bytes.data(), bytes.size(), compressed.data(), compressed.size());
  if (ZSTD_isError(result)) throw PackageError(ZSTD_getErrorName(result));
  return bytes;
}

void DecompressAssetInPieces(const std::function<std::string_view()>& next,
                             const std::function<void(std::string_view)>& piece) {
  // One stream for each thread, which keeps its window buffer from asset to asset.
  thread_local const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                                       ZSTD_freeDStream);
  thread_local std::string output(ZSTD_DStreamOutSize(), '\0');
  ZSTD_DCtx_reset(stream.get(), ZSTD_reset_session_only);
  std::size_t unfinished = 1;  // what the library still expects of the frame; 0 once it is whole and checked
  // Unpacks what it can of the input, and says whether it gave anything.
  const auto unpack = [&](ZSTD_inBuffer& in) {
    ZSTD_outBuffer out{output.data(), output.size(), 0};
    unfinished = ZSTD_decompressStream(stream.get(), &out, &in);
    if (ZSTD_isError(unfinished)) throw PackageError(ZSTD_getErrorName(unfinished));
    if (out.pos > 0) piece({output.data(), out.pos});
    return out.pos > 0;
  };
  for (std::string_view input = next(); !input.empty(); input = next()) {
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    while (in.pos < in.size) {
      if (unfinished == 0) throw PackageError("it goes on after its end");
      unpack(in);
    }
  }
  // The library may still hold unpacked bytes of the last input.
  ZSTD_inBuffer none{nullptr, 0, 0};
  while (unfinished != 0) {
    if (!unpack(none) && unfinished != 0) throw PackageError("it is cut short");
  }
}

std::string AtlasPagePath(std::string_view atlasPath, int page) {
  return fmt::format("{}#{}", atlasPath, page);
}

}  // namespace engine
