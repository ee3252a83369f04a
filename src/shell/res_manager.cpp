/*
 * Builds the sprite, atlas and scene loads on the cached loads of the header and on the current
 * scene; only LoadScene reports a failure by throwing it itself.
 */
#include "shell/res_manager.h"

#include "engine/scene/scene.h"

namespace tarnwick {

SpritePtr ResManager::LoadSprite(const std::string& atlasPath, const std::string& spriteName) {
  const AtlasPtr atlas = LoadAsset<Atlas>(atlasPath);
  if (!atlas) {
    LogError("Atlas_" + atlasPath + " 图集没有找到！");
    return nullptr;
  }
  SpritePtr sprite = atlas->Find(spriteName);
  if (!sprite) LogError("Atlas_" + atlasPath + " 图集下没有" + spriteName + " 的图片！");
  return sprite;
}

Task<SpritePtr> ResManager::LoadSpriteAsync(std::string atlasPath, std::string spriteName) {
  const AtlasPtr atlas = co_await LoadAssetAsync<Atlas>(atlasPath);
  co_return atlas ? atlas->Find(spriteName) : nullptr;
}

AtlasPtr ResManager::LoadAtlas(const std::string& path) {
  if (path.empty()) return nullptr;
  // Asked before loading, because LoadAsset would also remember the failure under this path until
  // it is released.
  if (Assets().Contains(path)) return LoadAsset<Atlas>(path);
  LogError(Format("图集资源路径{0}{1}无效，请检查", RESPATH, path));
  return nullptr;
}

Task<void> ResManager::LoadScene(std::string path) {
  const auto load = CurrentScene().LoadAsync(path);
  // The wait tells nothing about success, so that is checked afterwards.
  co_await WaitFor(load);
  if (!load->Succeeded()) throw ContentError(load->Error());
}

}  // namespace tarnwick
