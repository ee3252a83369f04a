#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// How the screens tell the guide where things are. They set the anchors as they are built; one whose object
// has been destroyed counts as not set.
struct GameGuideUtil {
  static GameGuideUtil& Get() { return Service<GameGuideUtil>(); }

  // Where the target's pivot, or its rectangle, lies on the guide's canvas. For a target in a window that is
  // still opening, that is where it will come to rest.
  static Vec2 GetPointByCanvas(ObjectHandle target);
  static Rect GetRectByCanvas(ObjectHandle target);

  // Three frames later, if the step is the next of its guide: OnLoadPos with the object's point, or OnLoad
  // for an empty handle.
  static void SendGameGuideEvent(int bindex, int sindex, ObjectHandle trans);
  // Three frames later, OnLoadPath; with isJudge, only if the step is the next of its guide.
  static void SendGameGuideEvent(int bindex, int sindex, std::vector<Vec2> path, bool isJudge);

  ObjectHandle RefrashBtn;    // the preparation screen's refresh for coins
  ObjectHandle StartBtn;      // and its start
  ObjectHandle MainEquipBtn;  // the home screen's equipment tab
  ObjectHandle EquipedBtn;    // the equipment details' two buttons
  ObjectHandle UpgradeBtn;
  ObjectHandle NewEquipCard;  // the equipment tab's cards that its two guides point at
  ObjectHandle UpgradeCard;
  Vec2 GameGridPos;  // the middle of the rack's bottom edge
};

}  // namespace tarnwick
