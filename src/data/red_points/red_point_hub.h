#pragma once

#include "data/red_points/red_point_event_handler.h"
#include "data/red_points/red_point_tree.h"
#include "framework/singleton.h"

namespace tarnwick {

// The badges that tell the player where something can be claimed or upgraded. A screen binds the object that
// shows a badge while it is open. Their state is not saved.
class RedPointHub : public BaseSingleton<RedPointHub> {
 public:
  void BindRedPoint(RedPointID id, ObjectHandle object);
  void UnBindRedPoint(RedPointID id, ObjectHandle object);
  void SetRedPointActive(RedPointID id, bool active) { Tree().GetNode(id).SetActive(active); }

  RedPointTree& Tree() { return _redPointTree; }

 protected:
  void OnInit() override { _redPointEventHandler = MakeOwned<RedPointEventHandler>(); }
  void OnDispose() override { _redPointEventHandler->Dispose(); }

 private:
  RedPointTree _redPointTree;
  Owned<RedPointEventHandler> _redPointEventHandler;
};

}  // namespace tarnwick
