#pragma once

#include "engine/assets/resource_package.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace tarnwick {

struct Config {
  static constexpr const char* DefaultPackage = "DefaultPackage";
};

// Runs the first scene: it shows the patch window, has the package made ready and then loads "Init".
class Boot : public Component {
 public:
  // Chosen on waking. It may be changed until the first frame.
  engine::PlayMode PlayMode = engine::PlayMode::Offline;

  void OnWake() override;
  void OnStart() override { StartRoutine(this, Start()); }

 private:
  Routine Start();
  static Routine Prepare();
};

}  // namespace tarnwick
