/*
 * Works out where a scene object will lie on the guide's canvas, and sends guide events after a
 * delay. Both conversions go through ToGuideCanvas, which settles the target's window first and
 * then reads its resting pose. The events are queued with SendLater, so what their lambdas test
 * and measure is the state at sending, not at the call.
 */
#include "ui/battle/guide/game_guide_util.h"

#include "engine/ui/layout_controller.h"
#include "framework/messages/game_guide_event_define.h"
#include "framework/safe_area_component.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

// An object's pose in the world once its window has popped in.
Affine RestingPose(const SceneObject& object) {
  // The scale of an object with a safe area component is taken as 1, since that is the one the
  // opening animation changes: a child 100 units from it counts as 100 away even while the scale
  // is 0.5.
  const Vec2 scale = object.Get<SafeAreaComponent>() ? Vec2(1) : object.LocalScale();
  const Affine local = Affine::FromPose(object.LocalPosition(), object.LocalRotation(), scale);
  return object.Parent() ? RestingPose(*object.Parent()) * local : local;
}

// A window that opened in this frame has neither taken its insets nor been laid out.
Affine ToGuideCanvas(const SceneObject& target) {
  if (const auto safeArea = target.GetInParents<SafeAreaComponent>()) {
    // The insets come first, as the layout has to be computed from the size they leave.
    safeArea->Fit();
    RebuildLayout(safeArea->Host());
  }
  return UIManager::Ins().GetUIParent(WindowLayer::GUIDE)->LocalToWorld().Inverse() * RestingPose(target);
}

void SendLater(std::function<void()> send) {
  Modules().StartRoutine(GameGuideHub::DelaySend({&GameGuideHub::Ins(), std::move(send)}));
}

}  // namespace

Vec2 GameGuideUtil::GetPointByCanvas(ObjectHandle target) { return ToGuideCanvas(*target).origin; }

Rect GameGuideUtil::GetRectByCanvas(ObjectHandle target) {
  const Affine toCanvas = ToGuideCanvas(*target);
  return toCanvas.Bounds(target->LocalRect());
}

void GameGuideUtil::SendGameGuideEvent(int bindex, int sindex, ObjectHandle trans) {
  SendLater([=] {
    if (!GameGuideHub::Ins().CanLoadGameGuide(bindex, sindex)) return;
    if (trans) {
      GameGuideEventDefine::OnLoadPos::SendEventMessage(bindex, sindex, GetPointByCanvas(trans));
    } else {
      GameGuideEventDefine::OnLoad::SendEventMessage(bindex, sindex);
    }
  });
}

void GameGuideUtil::SendGameGuideEvent(int bindex, int sindex, std::vector<Vec2> path, bool isJudge) {
  SendLater([=, path = std::move(path)] {
    if (!isJudge || GameGuideHub::Ins().CanLoadGameGuide(bindex, sindex))
      GameGuideEventDefine::OnLoadPath::SendEventMessage(bindex, sindex, path);
  });
}

}  // namespace tarnwick
