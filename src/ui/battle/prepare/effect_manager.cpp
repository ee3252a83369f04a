/*
 * Instantiates an effect from its template, plays its skeleton animation once without looping, and
 * lists it with its start time and duration. Each update walks that list, destroys what has run
 * out and releases the resource under the path that loaded it.
 */
#include "ui/battle/prepare/effect_manager.h"

#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/scene/template.h"
#include "shell/res_manager.h"

namespace tarnwick {

void EffectManager::ShowUISkeletonEffect(const std::string& path, float showTime, std::string_view aniName,
                                         Vec2 pos, std::string_view sortingLayer, int orderInLayer,
                                         ObjectHandle parent) {
  const TemplatePtr effect = ResManager::Ins().LoadAsset<Template>(path);
  if (!effect) return;
  const ObjectHandle obj = effect->Instantiate(parent);
  obj->layer = kUiLayer;
  obj->SetLocalScale(1);
  obj->SetLocalPosition(pos);
  _effectItems.push_back({obj, Time::Now(), showTime, path});

  if (const auto drawable = obj->Get<Drawable>()) {
    drawable->sortingLayer = ParseEnum<SortingLayer>(sortingLayer).value_or(SortingLayer::Default);
    drawable->sortingOrder = orderInLayer;
  }
  for (Component* component : obj->ComponentList()) {
    if (auto* skeleton = dynamic_cast<Skeleton*>(component)) skeleton->State().Set(0, aniName, false);
  }
}

void EffectManager::OnUpdate() {
  // Going backwards, an erase shifts only entries already visited. The index is signed, so an
  // empty list starts at -1 and ends at once.
  for (auto index = std::ssize(_effectItems) - 1; index >= 0; --index) {
    const EffectItem& item = _effectItems[index];
    if (Time::Now() <= item.currentTime + item.showTime) continue;
    if (item.obj) item.obj->Destroy();
    // Released even if the object is already gone.
    ResManager::Ins().ReleaseRes(item.resourcePath);
    // This comes last because `item` refers into the vector.
    _effectItems.erase(_effectItems.begin() + index);
  }
}

}  // namespace tarnwick
