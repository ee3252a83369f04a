/*
 * Shows the patch window, waits for PatchOperation to finish and only then loads the scene "Init".
 */
#include "shell/boot.h"

#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "shell/patch/patch_operation.h"
#include "shell/scene_load_utility.h"
#include "shell/settings.h"

namespace tarnwick {
namespace {

constexpr int kFrameRate = 60;
constexpr const char* kBuildPipeline = "tarnwick-pack";

}  // namespace

REGISTER_COMPONENT(Boot);

void Boot::OnWake() {
  PlayMode = Settings::Get().development ? engine::PlayMode::EditorSimulate : engine::PlayMode::Offline;
  LogInfo(Format("资源系统运行模式：{0}", EnumName(PlayMode)));
  App().targetFrameRate = kFrameRate;
  App().runInBackground = true;
  // Prepare runs as a routine of this component, so its object has to outlive the change to
  // "Init".
  Host().survivesSceneLoads = true;
}

Routine Boot::Start() {
  // The window comes first, so that it is there for the messages PatchOperation sends while it
  // runs.
  Assets().Load<Template>("Prefab/PatchWindow")->Instantiate();
  const auto operation = MakeOwned<PatchOperation>(Config::DefaultPackage, kBuildPipeline, PlayMode);
  co_await operation->Run();
  StartRoutine(this, Prepare());
  LogInfo(App().dataFolder.string());
}

Routine Boot::Prepare() {
  Assets().UnloadUnused();
  co_await SceneLoadUtility::LoadSceneRoutine("Init");
}

}  // namespace tarnwick
