#include "engine/assets/resource_package.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

// Shuts the packages down when the application quits.
class ApplicationQuit : public Component {
 public:
  void OnWake() override {
    Host().survivesSceneLoads = true;
    App().quitting.Add({this, [] { Packages().ShutDown(); }});
  }
};

}  // namespace

REGISTER_COMPONENT(ApplicationQuit);

}  // namespace tarnwick
