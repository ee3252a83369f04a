#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class LineRenderer;
}

namespace tarnwick {

// Draws one flickering bolt from an object through a list of others, with the line renderer beside it.
// Targets that are destroyed, put away (as a dead monster is, in its pool) or leave the screen to the right
// drop out of it. It hurts no one.
class Tank3UVChainLightning : public Component {
 public:
  using Targets = std::shared_ptr<std::vector<ObjectHandle>>;

  // Activates its object for that long. The first target is where the bolt starts; `mergeId` picks its
  // picture. The bolt works on the caller's own list, which it shares: the targets it drops leave that list
  // too. None is taken as an empty list.
  void OnStartAnimation(Targets targets, const std::string& mergeId, float duration);
  // Deactivates its object and empties the shared list.
  void OnStop();

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void DropLostTargets();
  void RebuildLine();
  void AddHop(size_t index);
  void AddSegmentPoints(Vec2 from, Vec2 to, float sway);
  float JoinOffset(size_t index, bool towardEnd) const;
  LineRenderer& Line() const;

  float detail = 1;  // over segmentSmoothness, the length at which a stroke is no longer split
  float displacement = 2;
  float yOffset = 0;
  int segmentSmoothness = 2;
  float joinBlendLength = 0.16f;  // the part of a hop that rounds off its corners
  float baseWidthScale = 2;
  float widthPulse = 0.06f;
  float widthPulseSpeed = 10;

  std::vector<Vec2> _linePosList;
  bool _isStart = false;
  float _cdTime = 0;
  Targets _targets = std::make_shared<std::vector<ObjectHandle>>();
  float _duration = 0;
  float _noiseSeed = 0;
};

}  // namespace tarnwick
