#include "data/red_points/red_point_hub.h"

#include "framework/log.h"

namespace tarnwick {

void RedPointHub::BindRedPoint(RedPointID id, ObjectHandle object) {
  if (!object) return Log::Error("请勿绑定空物体,RedPointID:{0}", id);
  Tree().GetNode(id).AddBindGame(object);
}

// A window may unbind its badges while it is being destroyed, so only a handle that was never set is refused.
void RedPointHub::UnBindRedPoint(RedPointID id, ObjectHandle object) {
  if (!object.IsSet()) return Log::Error("请勿解绑空物体,RedPointID:{0}", id);
  Tree().GetNode(id).RemoveBindGame(object);
}

}  // namespace tarnwick
