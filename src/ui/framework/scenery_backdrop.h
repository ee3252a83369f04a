#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

// Shows a region's scenery, standing still, on a canvas. Its own top edge is y = 0 of the pictures.
class SceneryBackdrop : public engine::Component {
 public:
  // Replaces what it showed before.
  void ShowRegion(const std::string& region);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Handle<engine::SceneObject> _layer;  // the pattern of a layer
  engine::Handle<engine::SceneObject>
      _above;  // continues the first layer upwards, mirrored, for tall screens
  std::vector<engine::Handle<engine::SceneObject>> _layers;
};

}  // namespace tarnwick
