#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/module.h"
#include "engine/render/atlas.h"
#include "framework/prelude.h"
#include "shell/res_define.h"

namespace tarnwick {

// The game's door to the asset package. It holds on to every asset that it has loaded, and remembers every
// failure, until somebody releases that path. Assets are shared, so a release never takes one away from those
// who use it.
class ResManager : public ModuleSingleton<ResManager> {
 public:
  static constexpr const char* RESPATH = "Assets/ResourcesAB/";

  // Null when the load fails, which is a logged error, or when the path was loaded as another class.
  template <class T>
  AssetPtr<T> LoadAsset(const std::string& path) {
    return std::dynamic_pointer_cast<const T>(IsCached(path) ? m_loadHandles.at(path)
                                                             : Keep(path, Assets().TryLoad<T>(path)));
  }

  // For an asset that the caller cannot do without: throws where LoadAsset gives null.
  template <class T>
  AssetPtr<T> RequireAsset(const std::string& path) {
    auto asset = LoadAsset<T>(path);
    if (!asset) throw ContentError("cannot go on without " + path);
    return asset;
  }

  // Both complete at once when the asset is at hand and otherwise next frame, with null when the load fails.
  // A path that was loaded as another class is an error: the first then does not call back, and the second
  // throws. The first calls back with null only for a path that the package lacks: one that it holds but
  // cannot give as a T is of another kind, an error without a call.
  template <class T>
  void LoadAssetAsync(const std::string& path, Callback<void(AssetPtr<T>)> done) {
    Fetch<T>(path, {this, [path, done](const AssetPtr<Asset>& asset) {
                      Guarded([&] {
                        auto typed = Cast<T>(asset, path);
                        if (!typed && Assets().Contains(path))
                          throw ContentError(path + " is not of the kind asked for");
                        done(std::move(typed));
                      });
                    }});
  }
  template <class T>
  Task<AssetPtr<T>> LoadAssetAsync(std::string path) {
    const auto result = std::make_shared<std::optional<AssetPtr<Asset>>>();
    Fetch<T>(path, {this, [result](const AssetPtr<Asset>& asset) { *result = asset; }});
    const std::optional<AssetPtr<Asset>>& arrived = *result;
    while (!arrived) co_await NextFrame();
    co_return Cast<T>(*arrived, path);
  }

  // A missing atlas or sprite is a logged error.
  SpritePtr LoadSprite(const std::string& atlasPath, const std::string& spriteName);
  Task<SpritePtr> LoadSpriteAsync(std::string atlasPath, std::string spriteName);
  AtlasPtr LoadAtlas(const std::string& path);
  // Throws when the scene cannot be loaded.
  Task<void> LoadScene(std::string path);

  bool IsCached(const std::string& path) const { return m_loadHandles.contains(path); }
  // There is no counting: one release ends the cache's hold, however many have asked for the path.
  void ReleaseRes(const std::string& path) { m_loadHandles.erase(path); }

 private:
  template <class T>
  void Fetch(const std::string& path, Callback<void(AssetPtr<Asset>)> done) {
    if (IsCached(path)) return done(m_loadHandles.at(path));
    Assets().LoadAsync<T>(
        path, {this, [this, path, done = std::move(done)](AssetPtr<T> asset) { done(Keep(path, asset)); }});
  }

  template <class T>
  static AssetPtr<T> Cast(const AssetPtr<Asset>& asset, const std::string& path) {
    auto typed = std::dynamic_pointer_cast<const T>(asset);
    if (asset && !typed) throw ContentError(path + " was loaded as another kind of asset");
    return typed;
  }

  // Of two overlapping loads the first to finish is kept, and both give that one.
  AssetPtr<Asset> Keep(const std::string& path, const AssetPtr<Asset>& asset) {
    return m_loadHandles.try_emplace(path, asset).first->second;
  }

  std::unordered_map<std::string, AssetPtr<Asset>> m_loadHandles;
};

}  // namespace tarnwick
