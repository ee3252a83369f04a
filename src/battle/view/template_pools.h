#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/object_pool.h"
#include "framework/prelude.h"

namespace tarnwick {

// One pool of copies for each template below a folder. It keeps track of the copies that are out too, so that
// clearing it leaves nothing in the scene.
class TemplatePools : public Object {
 public:
  explicit TemplatePools(std::string folder) : _folder(std::move(folder)) {}

  // An inactive copy, used before or new.
  ObjectHandle Take(const std::string& name);
  // Deactivates the copy. One that is back already is ignored.
  void Recycle(const std::string& name, ObjectHandle object);
  void ClearPool();

 protected:
  // Undoes whatever a use has done to a copy.
  virtual void OnReturn(SceneObject&) {}

 private:
  using Pool = ObjectPool<ObjectHandle>;

  Pool& GetPool(const std::string& name);

  std::string _folder;
  std::map<std::string, Pool::Ptr> _pools;
  std::vector<ObjectHandle> _copies;
};

}  // namespace tarnwick
