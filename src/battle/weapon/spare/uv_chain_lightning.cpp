/*
 * Draws a bolt that takes a new random shape each frame until its time is up. OnStartAnimation
 * stores the points and wakes the object; OnUpdate then rebuilds the line from them, or calls
 * OnStop. The jagged part comes from splitting a stroke in half again and again, with each middle
 * pushed aside.
 */
#include "battle/weapon/spare/uv_chain_lightning.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/fields.h"
#include "shell/res_manager.h"

namespace tarnwick {

REGISTER_COMPONENT(UVChainLightning);

void UVChainLightning::Describe(Fields& fields) {
  fields("detail", detail);
  fields("displacement", displacement);
  fields("yOffset", yOffset);
}

void UVChainLightning::OnStartAnimation(std::vector<Vec2> targets, const std::string& mergeId) {
  _targets = std::move(targets);
  _isStart = true;
  _cdTime = 0;
  Host().SetActive(true);
  LogInfo("LOL UVChainLight num = " + mergeId);
  Host().Require<LineRenderer>(".")->sprite =
      ResManager::Ins().LoadAsset<Sprite>("Sprite/Weapon/dianjita/electric_" + mergeId);
}

void UVChainLightning::OnStop() {
  Host().SetActive(false);
  _isStart = false;
  _targets.clear();
  Host().Require<LineRenderer>(".")->points.clear();
}

void UVChainLightning::OnUpdate() {
  _cdTime += Time::Delta();
  // The check for an empty list must come before OnStartTargets, which reads the first and last
  // points.
  if (!_isStart || _cdTime >= kSeconds || _targets.empty()) return OnStop();
  OnStartTargets(_targets);
}

// Jagged from the first point to the last, and then straight through all but the first.
void UVChainLightning::OnStartTargets(const std::vector<Vec2>& points) {
  const Vec2 lift{0, yOffset};
  _linePosList.clear();
  CollectLinPos(points.front() + lift, points.back() + lift, displacement);
  // These points are added without the lift, and they also close the jagged part, which leaves out
  // its own end.
  _linePosList.insert(_linePosList.end(), points.begin() + 1, points.end());
  const auto line = Host().Require<LineRenderer>(".");
  line->loop = false;
  line->points = _linePosList;
}

// Each call adds only its start, as the next stroke begins where this one ends. With 15 and a
// detail of 1 the push halves to 7.5, 3.75, 1.875 and 0.9375, which makes four rounds of splitting
// and 16 points. The detail must be above zero for the splitting to end.
void UVChainLightning::CollectLinPos(Vec2 start, Vec2 dest, float displace) {
  if (displace < detail) return _linePosList.push_back(start);
  const float half = displace / 2;
  const Vec2 middle = (start + dest) / 2.f + Vec2{Random::Range(-half, half), Random::Range(-half, half)};
  CollectLinPos(start, middle, half);
  CollectLinPos(middle, dest, half);
}

}  // namespace tarnwick
