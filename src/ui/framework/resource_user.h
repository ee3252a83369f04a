#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "shell/res_manager.h"

namespace tarnwick {

// A view or cell that loads assets, and remembers their paths so as to release them when it is destroyed.
class ResourceUser {
 public:
  template <class T>
  AssetPtr<T> LoadAsset(const std::string& path) {
    Record(path);
    return ResManager::Ins().LoadAsset<T>(path);
  }
  // The atlas is named without its folder: "ItemIcon".
  SpritePtr LoadSprite(const std::string& atlasPath, const std::string& spriteName);

 protected:
  void ReleaseLoadedRes();

 private:
  void Record(const std::string& path);

  std::vector<std::string> m_LoadResPath;
};

}  // namespace tarnwick
