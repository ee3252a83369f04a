#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Json;

// A mask that templates write as a list of layer names.
struct LayerSet {
  LayerMask mask = 0;
};

void ReadValue(const Json& json, LayerSet& layers);

// An upright orthographic view, centred on its object, that fills the screen. Base cameras draw from the
// lowest depth up, each followed by the overlay cameras in its stack; only the first clears the screen.
// Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  // The enabled camera whose object is tagged "MainCamera".
  static Handle<Camera> Main();
  // The topmost camera that draws a layer.
  static Handle<Camera> Seeing(int layer);

  float orthographicSize = 5;  // half the view's height, in world units
  float leastWidth = 0;        // a screen too narrow to show this much sees more above and below instead
  int depth = 0;
  Color background{0, 0, 0};
  LayerSet layers{kAllLayers};
  LayerSet hiddenLayers;   // left out even if among `layers`
  bool isOverlay = false;  // drawn only as part of a base camera's stack
  std::vector<Handle<Camera>> stack;
  // Above 1, it shows that much closer a part of its view: the part that keeps the point `zoomFocus` of the
  // view (a fraction of its size from its bottom left) where it was. How it frames the picture changes
  // neither its place nor its size.
  float zoom = 1;
  Vec2 zoomFocus{0.5f, 0.5f};

  bool Sees(int layer) const { return (layers.mask & ~hiddenLayers.mask & MaskOf(layer)) != 0; }
  // The part of the world that it shows.
  Rect View() const;
  // What it would show without its zoom, which is the size that it is given.
  Rect UnzoomedView() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
