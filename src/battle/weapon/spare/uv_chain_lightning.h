#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Draws wild lightning between points for half a second, with the line renderer beside it.
class UVChainLightning : public Component {
 public:
  static constexpr float kSeconds = 0.5f;

  // Activates its object. `mergeId` picks the picture.
  void OnStartAnimation(std::vector<Vec2> targets, const std::string& mergeId);
  // Deactivates its object.
  void OnStop();

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void OnStartTargets(const std::vector<Vec2>& points);
  void CollectLinPos(Vec2 start, Vec2 dest, float displace);

  float detail = 1;
  float displacement = 15;
  float yOffset = 0;
  std::vector<Vec2> _linePosList;
  bool _isStart = false;
  float _cdTime = 0;
  std::vector<Vec2> _targets;
};

}  // namespace tarnwick
