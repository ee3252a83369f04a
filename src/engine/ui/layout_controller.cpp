#include "engine/ui/layout_controller.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Enough for any sensible nesting; controllers that fight each other are cut off here.
constexpr int kMostPasses = 8;

// Controllers are enabled from the top down, so walking them backwards mostly settles children first.
template <class Controllers>
void SettleAll(const Controllers& controllers) {
  for (int pass = 0; pass < kMostPasses; ++pass) {
    bool changed = false;
    for (const auto& controller : std::views::reverse(controllers)) changed |= controller->Settle();
    if (!changed) return;
  }
}

struct LayoutPass : Object {
  LayoutPass() { Runtime::Current().On(Phase::Layout).Add({this, &LayoutPass::Run}); }

  void Run() {
    SettleAll(controllers);
    for (const auto& controller : controllers) controller->OnLayoutDone();
  }

  std::vector<Handle<LayoutController>> controllers;
};

}  // namespace

void LayoutController::OnEnable() {
  Invalidate();
  Service<LayoutPass>().controllers.push_back(this);
}

void LayoutController::OnDisable() { std::erase(Service<LayoutPass>().controllers, Handle(this)); }

void RebuildLayout(const SceneObject& object) {
  auto controllers = object.GetAllInChildren<LayoutController>();
  std::erase_if(controllers, [](const auto& controller) { return !controller->IsActiveAndEnabled(); });
  for (const auto& controller : controllers) controller->Invalidate();
  SettleAll(controllers);
}

}  // namespace engine
