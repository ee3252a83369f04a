/*
 * Runs a plan's jobs in parallel, groups the compressed assets into bundles and writes them with a
 * manifest and a version file. Nothing in the package folder is touched until all jobs have
 * succeeded and no two assets share a path. The version is the hash of the manifest's text, so the
 * same bundles give the same version.
 */
#include "pack/package_writer.h"

#include <map>
#include <set>

#include "engine/assets/package_format.h"
#include "pack/cache.h"
#include "pack/error.h"
#include "pack/parallel.h"

namespace pack {
namespace {

// Compressed bytes by asset path.
using BundleContents = std::map<std::string, std::string>;

// The cache holds compressed assets, so a change of compression is a change of inputs.
std::vector<Asset> RunAndCompress(const Job& job, const Cache& cache) {
  // A job without inputs has nothing to be looked up by, so it runs each time and is not stored.
  const bool cacheable = !job.inputs.empty();
  const std::string inputs = fmt::format("{}\n{}", engine::CompressionName(), job.inputs);
  if (cacheable) {
    if (auto cached = cache.Find(inputs)) return std::move(*cached);
  }
  std::vector<Asset> assets = job.make();
  for (Asset& asset : assets) asset.bytes = engine::CompressAsset(asset.bytes);
  if (cacheable) cache.Store(inputs, assets);
  return assets;
}

// The first two steps of the path, which keeps an update of one atlas, rig or table small.
std::string BundleName(const std::string& assetPath) {
  // "Prefab/UI/MainView" goes to "Prefab/UI" and "Atlas/Trees#oak" to "Atlas/Trees". With no
  // second separator the whole path is the name, and the asset gets a bundle of its own.
  return assetPath.substr(0, assetPath.find_first_of("/#", assetPath.find('/') + 1));
}

std::map<std::string, BundleContents> MakeBundles(const Plan& plan, const Cache& cache) {
  std::vector<std::vector<Asset>> results(plan.Jobs().size());
  // Each call writes only its own slot of `results`, whose size is fixed beforehand, so no lock is
  // needed.
  ForEachInParallel(results.size(),
                    [&](std::size_t i) { results[i] = RunAndCompress(plan.Jobs()[i], cache); });

  // The maps sort bundles and assets by name, so neither the order of the jobs nor that of the
  // threads shows in the bytes or their hash.
  std::map<std::string, BundleContents> bundles;
  for (std::vector<Asset>& assets : results) {
    for (Asset& asset : assets) {
      if (!bundles[BundleName(asset.path)].emplace(asset.path, std::move(asset.bytes)).second) {
        throw Error(DisplayName(plan.Roots().front() / asset.path), "two sources make this asset");
      }
    }
  }
  return bundles;
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
  if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

engine::Bundle WriteBundle(const std::string& name, const BundleContents& contents, const fs::path& folder) {
  engine::Bundle bundle{.name = name};
  std::string bytes;
  for (const auto& [path, compressed] : contents) {
    // The offset is the size so far: assets of 10 and 5 bytes start at 0 and 10, and the bundle's
    // size is 15.
    bundle.assets.push_back({path, bytes.size(), compressed.size()});
    bytes += compressed;
  }
  bundle.size = bytes.size();
  bundle.hash = engine::ContentHash(bytes);
  WriteIfChanged(folder / bundle.FileName(), bytes);
  return bundle;
}

void RemoveOlderVersions(const fs::path& folder, const engine::PackageManifest& manifest,
                         std::string_view version) {
  std::set<std::string> current{engine::PackageManifest::FileName(version)};
  for (const engine::Bundle& bundle : manifest.bundles) current.insert(bundle.FileName());
  // Files with other extensions are left alone, the version file among them.
  for (const std::string_view extension : {engine::kBundleExtension, engine::kManifestExtension}) {
    for (const fs::path& file : ListFiles(folder, extension)) {
      if (!current.contains(file.filename())) fs::remove(file);
    }
  }
}

}  // namespace

void WritePackage(const Plan& plan, const Cache& cache, const fs::path& folder) {
  engine::PackageManifest manifest;
  for (const auto& [name, contents] : MakeBundles(plan, cache)) {
    manifest.bundles.push_back(WriteBundle(name, contents, folder));
  }
  const std::string text = manifest.ToText();
  const std::string version = engine::ContentHash(text);
  WriteIfChanged(folder / engine::PackageManifest::FileName(version), text);
  // The version is switched once everything it names is in place, and older files go only after
  // that. In any other order a reader could find a version whose files are missing.
  WriteFile(folder / engine::kPackageVersionFile, version + '\n');
  RemoveOlderVersions(folder, manifest, version);
}

}  // namespace pack
