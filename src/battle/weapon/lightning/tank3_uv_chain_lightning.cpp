/*
 * Draws one flickering line through a list of targets for a set time. OnStartAnimation stores the
 * list, the duration and a noise seed; OnUpdate then drops lost targets, rebuilds the points and
 * pulses the width, until time is up and OnStop hides the object. RebuildLine goes hop by hop,
 * AddHop rounds the corners, and AddSegmentPoints splits each stretch into jagged pieces. A list
 * passed in is shared, not copied, so erasing and clearing here change it for its other holders
 * too.
 */
#include "battle/weapon/lightning/tank3_uv_chain_lightning.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/fields.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

constexpr float kSeedRange = 1000;
constexpr float kShortestHop = 0.001f;
constexpr float kFinestDetail = 0.12f;
// A corner is rounded off over no more than a base length and a share of the blend setting.
constexpr float kBlendBase = 0.18f;
constexpr float kBlendShare = 0.32f;
// Short hops sway less.
constexpr float kFullSwayLength = 3;
constexpr float kLeastSway = 0.55f;
constexpr float kSwayDecay = 0.55f;  // at each split
// How the noise that bends the strokes is sampled, and its weight beside pure chance.
constexpr float kNoisePerUnit = 0.13f;
constexpr float kNoisePerPulse = 0.05f;
constexpr float kNoiseWeight = 0.7f;
// The same for the noise that moves the corners.
constexpr float kJoinNoisePerHop = 0.27f;
constexpr float kJoinNoiseAtEnd = 0.41f;
constexpr float kJoinNoiseSpeed = 6;
constexpr float kJoinWeight = 0.18f;

float Now() { return static_cast<float>(Time::Now()); }
float CentredNoise(float x, float y) { return PerlinNoise(x, y) - 0.5f; }

Vec2 SideNormal(Vec2 vector) {
  constexpr float kShortest = 0.01f;
  if (Length(vector) <= kShortest) return {0, 1};
  const Vec2 along = Normalized(vector);
  return {-along.y, along.x};
}

}  // namespace

REGISTER_COMPONENT(Tank3UVChainLightning);

void Tank3UVChainLightning::Describe(Fields& fields) {
  fields("detail", detail);
  fields("displacement", displacement);
  fields("yOffset", yOffset);
  fields("segmentSmoothness", segmentSmoothness);
  fields("joinBlendLength", joinBlendLength);
  fields("baseWidthScale", baseWidthScale);
  fields("widthPulse", widthPulse);
  fields("widthPulseSpeed", widthPulseSpeed);
}

LineRenderer& Tank3UVChainLightning::Line() const { return *Host().Require<LineRenderer>("."); }

void Tank3UVChainLightning::OnStartAnimation(Targets targets, const std::string& mergeId, float duration) {
  // A null list becomes an empty one, as the later steps dereference it unchecked.
  _targets = targets ? std::move(targets) : std::make_shared<std::vector<ObjectHandle>>();
  _duration = duration;
  _isStart = true;
  _cdTime = 0;
  _noiseSeed = Random::Range(0.f, kSeedRange);
  Host().SetActive(true);
  Line().sprite = ResManager::Ins().LoadAsset<Sprite>("Image/Tank/Tank3/electric_" + mergeId);
}

void Tank3UVChainLightning::OnStop() {
  Host().SetActive(false);
  _isStart = false;
  _targets->clear();
  Line().points.clear();
}

void Tank3UVChainLightning::OnUpdate() {
  _cdTime += Time::Delta();
  if (!_isStart || _cdTime >= _duration) return OnStop();
  DropLostTargets();
  RebuildLine();
  Line().widthMultiplier =
      baseWidthScale * (1 + widthPulse * std::sin((Now() + _noiseSeed) * widthPulseSpeed));
}

void Tank3UVChainLightning::DropLostTargets() {
  const std::optional<Rect>& screen = CurrentBattle().ScreenArea;
  // The rest close up: if the middle one of three goes, a single hop joins the first and the last.
  std::erase_if(*_targets, [&](ObjectHandle target) {
    return !target || !target->IsActiveInHierarchy() || (screen && target->Position().x > screen->max.x);
  });
}

void Tank3UVChainLightning::RebuildLine() {
  _linePosList.clear();
  // Written as hop + 1 because size() - 1 would wrap round for an empty list; one target alone
  // draws nothing.
  for (size_t hop = 0; hop + 1 < _targets->size(); ++hop) AddHop(hop);
  Line().loop = false;
  Line().points = _linePosList;
}

void Tank3UVChainLightning::AddHop(size_t index) {
  const std::vector<ObjectHandle>& targets = *_targets;
  const Vec2 from = targets[index]->Position() + Vec2(0, yOffset);
  const Vec2 to = targets[index + 1]->Position() + Vec2(0, yOffset);
  const float length = Distance(from, to);
  // Targets on top of each other would divide by zero below.
  if (length <= kShortestHop) return;

  const Vec2 along = (to - from) / length;
  const Vec2 side = SideNormal(along);
  // A hop of 2 with a joinBlendLength of 0.5 gives min(1, 0.5 * 0.32 + 0.18) = 0.34, so the blend
  // stays short on long hops.
  const Vec2 blend =
      along * std::min(length * joinBlendLength, Clamp01(joinBlendLength) * kBlendShare + kBlendBase);
  const bool isLast = index + 2 == targets.size();
  const Vec2 start = index == 0 ? from : from + blend + side * JoinOffset(index, false);
  const Vec2 end = isLast ? to : to - blend + side * JoinOffset(index, true);

  _linePosList.push_back(start);
  AddSegmentPoints(start, end, Lerp(kLeastSway, 1.f, Clamp01(length / kFullSwayLength)) * displacement);
  // On the last hop end equals to, and pushing both would double the point.
  if (!isLast) _linePosList.push_back(end);
  _linePosList.push_back(to);
}

// Adds the points between the two, by pushing the middle aside again and again.
void Tank3UVChainLightning::AddSegmentPoints(Vec2 from, Vec2 to, float sway) {
  // A detail of 0.6 with a smoothness of 3 stops at 0.2. The floor of 0.12 keeps tiny settings
  // from splitting almost without end.
  const float minDetail =
      std::max(detail / static_cast<float>(std::max(segmentSmoothness, 1)), kFinestDetail);
  if (Distance(from, to) <= minDetail) return;
  Vec2 middle = (from + to) / 2.f;
  const float noise =
      CentredNoise(middle.x * kNoisePerUnit + _noiseSeed, Now() * widthPulseSpeed * kNoisePerPulse);
  // The random part jumps at each rebuild, while the noise drifts smoothly with time and place.
  middle += SideNormal(to - from) * sway * (Random::Range(-0.5f, 0.5f) + noise * kNoiseWeight);
  AddSegmentPoints(from, middle, sway * kSwayDecay);
  // Added between the two halves, so that the points stay in order from start to end.
  _linePosList.push_back(middle);
  AddSegmentPoints(middle, to, sway * kSwayDecay);
}

float Tank3UVChainLightning::JoinOffset(size_t index, bool towardEnd) const {
  // Index and end shift the sample, so that neighbouring corners and the two ends of a hop do not
  // move alike.
  const float x =
      static_cast<float>(index) * kJoinNoisePerHop + _noiseSeed + (towardEnd ? kJoinNoiseAtEnd : 0);
  return CentredNoise(x, Now() * kJoinNoiseSpeed) * displacement * kJoinWeight;
}

}  // namespace tarnwick
