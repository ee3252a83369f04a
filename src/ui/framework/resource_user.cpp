#include "ui/framework/resource_user.h"

namespace tarnwick {

SpritePtr ResourceUser::LoadSprite(const std::string& atlasPath, const std::string& spriteName) {
  const std::string path = ResPathDefine::ATLAS_PREFIX + atlasPath;
  Record(path);
  return ResManager::Ins().LoadSprite(path, spriteName);
}

// A path is released for all its users at once, so one entry is enough however often it was loaded.
void ResourceUser::Record(const std::string& path) {
  if (std::ranges::find(m_LoadResPath, path) == m_LoadResPath.end()) m_LoadResPath.push_back(path);
}

void ResourceUser::ReleaseLoadedRes() {
  for (const std::string& path : std::exchange(m_LoadResPath, {})) {
    if (ResManager::Exists()) ResManager::Ins().ReleaseRes(path);
  }
}

}  // namespace tarnwick
