#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Batch;

// Bottom to top.
enum class SortingLayer { Default, Combat, BaseUI, Window, ChildUI, PopUI, GuideUI };
ENUM_NAMES(SortingLayer, Default, Combat, BaseUI, Window, ChildUI, PopUI, GuideUI)

// How many art units make one world unit, for sprites and rigs that do not say otherwise.
inline constexpr float kArtUnitsPerWorldUnit = 100;

// Something that cameras draw: a sprite, a line, a rig, a canvas. Each camera that sees its object's layer
// draws it by sorting layer, then sorting order, then place in the scene tree (children over their parent).
// A subclass that overrides OnEnable, OnDisable or Describe calls this class's too.
class Drawable : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  // Holds all that it draws. It is asked for every frame, drawn or not, so keep it cheap; generous is fine.
  virtual Rect WorldBounds() const = 0;
  // Called only in frames that are really drawn, while a camera sees it. It must not change the scene.
  virtual void Draw(Batch& batch) = 0;

  // Whether a camera saw it last frame.
  bool IsVisible() const { return _visible; }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Renderer;

  void SetVisible(bool visible);

  int _listIndex = -1;
  bool _visible = false;
};

}  // namespace engine
