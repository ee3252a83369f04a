/*
 * Lends out template copies by name through pools that are made at the first request for each
 * name. Every copy created is also listed in _copies, which is what ClearPool destroys.
 */
#include "battle/view/template_pools.h"

#include "engine/scene/template.h"
#include "shell/res_manager.h"

namespace tarnwick {

TemplatePools::Pool& TemplatePools::GetPool(const std::string& name) {
  // The lookup adds an empty entry for a new name, and the reference lets the pool be stored there
  // below.
  Pool::Ptr& pool = _pools[name];
  if (pool) return *pool;
  const auto create = [this, path = _folder + name] {
    const ObjectHandle copy = ResManager::Ins().RequireAsset<Template>(path)->Instantiate();
    copy->SetActive(false);
    return _copies.emplace_back(copy);
  };
  // OnReturn runs before the copy is deactivated.
  const auto release = [this](ObjectHandle copy) {
    OnReturn(*copy);
    copy->SetActive(false);
  };
  pool = Pool::GetPool(name, {this, create}, {}, {this, release}, {});
  return *pool;
}

ObjectHandle TemplatePools::Take(const std::string& name) { return GetPool(name).GetObject(name); }

void TemplatePools::Recycle(const std::string& name, ObjectHandle object) {
  GetPool(name).Recycle(name, object);
}

void TemplatePools::ClearPool() {
  _pools.clear();
  for (const ObjectHandle copy : std::exchange(_copies, {})) {
    // A copy already destroyed elsewhere is skipped.
    if (copy) copy->Destroy();
  }
}

}  // namespace tarnwick
