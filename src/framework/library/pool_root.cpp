/*
 * Finds or builds the scene objects that pools keep their members under, looking them up by name
 * so that they are shared.
 */
#include "framework/library/pool_root.h"

#include "engine/scene/scene.h"
#include "framework/extensions/scene_object_extension.h"

namespace tarnwick {

using SceneObject_Extension::FindOrCreateGobj;

ObjectHandle PoolRootTool::Root() {
  ObjectHandle root = CurrentScene().Find(POOLNAME);
  if (!root) root = SceneObject::Create(POOLNAME);
  root->survivesSceneLoads = true;
  return root;
}

PoolRoot::PoolRoot(const std::string& poolName) : Root(CurrentScene().Find("@" + poolName)) {
  // A pool named "Bullet" uses "@Bullet", placed below the common root if it is new.
  if (!Root) Root = FindOrCreateGobj("@" + poolName, PoolRootTool::Root());
  Root->survivesSceneLoads = true;
  ShowRoot = FindOrCreateGobj(SHOWROOTNAME, Root);
  HideRoot = FindOrCreateGobj(HideROOTNAME, Root);
  // Distance alone hides the idle objects, so this offset must stay beyond any view.
  HideRoot->SetLocalPosition({FARDIS, 0});
}

}  // namespace tarnwick
