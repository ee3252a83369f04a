#include "bench/frame_recorder.h"

#include "battle/world/game_world_manager.h"
#include "bench/game_run.h"
#include "bench/gauges.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "play/player/windows.h"

namespace bench {
namespace {

using namespace tarnwick;

// Stands for the driver's copy, at the size that a graphics device would upload.
struct FetchedTexture : GpuTexture {
  glm::ivec2 size{0};
};

// Unpacks pictures as a graphics device would, again if one is drawn larger, without a driver.
void FetchPixels(const Texture& texture, float magnification) {
  if (texture.IsDistanceField()) return static_cast<void>(texture.takePatches());
  if (!texture.uploaded) texture.uploaded = std::make_unique<FetchedTexture>();
  auto& fetched = static_cast<FetchedTexture&>(*texture.uploaded);
  const glm::ivec2 size = UploadSize(texture, GameRun::kScreen, magnification);
  if (!glm::any(glm::greaterThan(size, fetched.size))) return;
  ReadBands(texture, size, [](const PixelBand&) {});
  fetched.size = size;
}

size_t PrepareFrame() {
  const Batch& batch = Service<Renderer>().BuildFrame().batch;
  for (const DrawCall& call : batch.Calls()) {
    const auto magnifications = batch.Magnifications(call, GameRun::kScreen);
    for (int slot = 0; slot < call.textureCount; ++slot) {
      if (call.textures[slot]) FetchPixels(*call.textures[slot], magnifications[slot]);
    }
  }
  return batch.Calls().size();
}

}  // namespace

FrameRecorder::FrameRecorder() : _lastFrameEnd(ThreadMilliseconds()) {
  Service<Renderer>().presenting.Add({this, &FrameRecorder::Record});
}

void FrameRecorder::Record() {
  mostDrawCalls = std::max(mostDrawCalls, PrepareFrame());
  const double cost = ThreadMilliseconds() - _lastFrameEnd;
  NoteOpenings(cost);
  if (play::IsShown("GameBattleView") && Time::Delta() > 0) {
    const GameWorldManager& world = GameWorldManager::Ins();
    fights[{world.GetLevel(), world.GetLevelNode()}].push_back(cost);
  }
  _lastFrameEnd = ThreadMilliseconds();
}

void FrameRecorder::NoteOpenings(double cost) {
  for (double* dearest : std::exchange(_justOpened, {}))
    *dearest = std::max(*dearest, _costBeforeLast + _lastCost + cost);
  _costBeforeLast = std::exchange(_lastCost, cost);

  const std::vector<std::string> before = std::exchange(_shown, play::ShownViews());
  const bool isCovered = std::ranges::count(before, "LoadingView") > 0 || play::IsShown("LoadingView");
  for (const std::string& view : _shown) {
    if (std::ranges::count(before, view) == 0)
      _justOpened.push_back(&(isCovered ? coveredOpenings : openings)[view]);
  }
}

}  // namespace bench
