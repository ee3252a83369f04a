/*
 * Moves one pooled icon in two tweens, each started by the end of the one before, and returns it
 * to the FlyManager on landing.
 */
#include "ui/home/rewards/fly_item.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "framework/extensions/image_extension.h"
#include "ui/home/rewards/fly_manager.h"

namespace tarnwick {

REGISTER_COMPONENT(FlyItem);

void FlyItem::Describe(Fields& fields) {
  fields("image", image);
  fields("rect", Rt);
}

void FlyItem::Pop(Vec2 start, Vec2 end, SpritePtr icon, float scale, float startDuration, float flyDuration) {
  // Pooled icons are hidden, so each flight has to show its icon again.
  Host().SetActive(true);
  image->SetSprite(std::move(icon));
  Image_Extension::SetNativeScale(image, scale);
  // The end point and duration are copied, since the tween finishes long after Pop has returned.
  TweenLocalPosition(Rt, start, startDuration).OnComplete({this, [this, end, flyDuration] {
                                                             FlyTo(end, flyDuration);
                                                           }});
}

void FlyItem::FlyTo(Vec2 end, float seconds) {
  TweenLocalPosition(Rt, end, seconds).OnComplete({this, &FlyItem::Land});
}

void FlyItem::Land() { FlyManager::Instance().Recycle(Host()); }

}  // namespace tarnwick
