#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/enums.h"

namespace tarnwick {

// One badge. Its bound objects show exactly while it is on; it switches its parents on with it, and they go
// off with their last child.
class RedPointNode {
 public:
  explicit RedPointNode(tarnwick::RedPointID id) : RedPointID(id) {}

  bool Active() const { return _active; }
  void SetActive(bool active);

  void BindParent(RedPointNode& parent);
  void AddBindGame(engine::ObjectHandle object);
  // Leaves the object as it is, shown or not.
  void RemoveBindGame(engine::ObjectHandle object);

  const tarnwick::RedPointID RedPointID;

 private:
  void CheckActive();
  void RefreshBindGame();

  bool _active = false;
  std::vector<engine::ObjectHandle> _bindGame;
  std::vector<RedPointNode*> _parentNode;
  std::vector<RedPointNode*> _childNode;
};

}  // namespace tarnwick
