/*
 * Stands in for the graphics device: each time the renderer presents, it builds the frame and
 * fetches the pixels that the frame needs. The thread time since the last record is then the
 * frame's cost. Record files it under the current fight, and NoteOpenings charges it to views that
 * have just appeared, found by comparing the shown views with the previous frame's.
 */
#include "bench/frame_recorder.h"

#include "battle/world/game_world_manager.h"
#include "bench/gauges.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "play/player/windows.h"

namespace bench {
namespace {

using namespace tarnwick;

void FetchPixels(const Texture& texture) {
  if (texture.IsDistanceField()) {
    texture.takePatches();
  } else if (!texture.uploaded) {
    ReadBands(texture, [](const PixelBand&) {});
    // An empty GpuTexture marks the pixels as fetched, so that later frames do not pay for them
    // again.
    texture.uploaded = std::make_unique<GpuTexture>();
  }
}

size_t PrepareFrame() {
  const Frame& frame = Service<Renderer>().BuildFrame();
  for (const DrawCall& call : frame.batch.Calls()) {
    for (const Texture* texture : std::span(call.textures).first(call.textureCount)) {
      if (texture) FetchPixels(*texture);
    }
  }
  for (const Texture* texture : frame.fetchAhead) FetchPixels(*texture);
  return frame.batch.Calls().size();
}

}  // namespace

FrameRecorder::FrameRecorder() : _lastFrameEnd(ThreadMilliseconds()) {
  Service<Renderer>().presenting.Add({this, &FrameRecorder::Record});
}

void FrameRecorder::Record() {
  mostDrawCalls = std::max(mostDrawCalls, PrepareFrame());
  const double cost = ThreadMilliseconds() - _lastFrameEnd;
  NoteOpenings(cost);
  // Frames in which game time stands still would make the fight look cheaper.
  if (play::IsShown("GameBattleView") && Time::Delta() > 0) {
    const GameWorldManager& world = GameWorldManager::Ins();
    fights[{world.GetLevel(), world.GetLevelNode()}].push_back(cost);
  }
  // Read again here, so that the recorder's own bookkeeping is not charged to the next frame.
  _lastFrameEnd = ThreadMilliseconds();
}

void FrameRecorder::NoteOpenings(double cost) {
  // These views appeared one frame ago. With 3 ms before, 9 as they appeared and 2 now, the
  // opening cost 14. The pointers stay valid because a std::map does not move its values.
  for (double* dearest : std::exchange(_justOpened, {}))
    *dearest = std::max(*dearest, _costBeforeLast + _lastCost + cost);
  _costBeforeLast = std::exchange(_lastCost, cost);

  const std::vector<std::string> before = std::exchange(_shown, play::ShownViews());
  const bool isCovered = std::ranges::count(before, "LoadingView") > 0 || play::IsShown("LoadingView");
  if (isCovered && _hasStarted) dearestCoveredFrame = std::max(dearestCoveredFrame, cost);
  for (const std::string& view : _shown) {
    if (!_hasStarted) {
      _justOpened.push_back(&startUp);
    } else if (std::ranges::count(before, view) == 0) {
      _justOpened.push_back(&(isCovered ? coveredOpenings : openings)[view]);
    }
  }
  _hasStarted = _hasStarted || !_shown.empty();
}

}  // namespace bench
