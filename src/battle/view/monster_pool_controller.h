#pragma once

#include "battle/view/template_pools.h"

namespace tarnwick {

// The monsters' objects, by the whole path of their template.
class MonsterPoolController : public TemplatePools {
 public:
  static MonsterPoolController& Instance() { return Service<MonsterPoolController>(); }

  MonsterPoolController() : TemplatePools("") {}

 private:
  void OnReturn(SceneObject& object) override;
};

}  // namespace tarnwick
