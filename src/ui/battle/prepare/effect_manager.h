#pragma once

#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// One effect on screen. Its times are game seconds.
struct EffectItem {
  ObjectHandle obj;
  double currentTime;  // when it started
  float showTime;
  std::string resourcePath;
};

// Shows short effects on the interface and removes each when its time is up.
class EffectManager : public ModuleSingleton<EffectManager> {
 public:
  // `pos` is local to the parent, or without one a point of the world. The sorting applies to an effect that
  // draws by itself; one on a canvas draws over its elder siblings.
  void ShowUISkeletonEffect(const std::string& path, float showTime, std::string_view aniName, Vec2 pos,
                            std::string_view sortingLayer, int orderInLayer, ObjectHandle parent);

 private:
  void OnUpdate() override;

  std::vector<EffectItem> _effectItems;
};

}  // namespace tarnwick
