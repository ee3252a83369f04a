#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/drawable.h"

namespace engine {

class Camera;
class CanvasGroup;
class ClipRect;
class Graphic;

// Draws the graphics on and below its object, as far as the next canvases, which have sorting orders of their
// own. A canvas that names no sorting layer takes that of the canvas above it. With a CanvasScaler it fills
// its camera's view; without one it is an object of the world like any other.
class Canvas : public Drawable {
 public:
  Handle<Camera> camera;

  // Its own camera, that of the canvas above it, or else the topmost that sees it.
  Handle<Camera> WorldCamera() const;
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;
  // Its topmost graphic at a point of the world.
  PointerHit HitAt(Vec2 worldPoint);

  Rect WorldBounds() const override;
  void Draw(Batch& batch) override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnLateUpdate() override { InheritLayer(); }

 private:
  // What the groups and clips around a graphic make of it.
  struct Surroundings {
    float alpha = 1;
    bool takesHits = true;
    bool interactable = true;
    std::optional<Rect> clip;
  };

  // An object with a group or clip, within the scope at index `outer`.
  struct Scope {
    int outer = 0;
    const CanvasGroup* group = nullptr;
    const ClipRect* clip = nullptr;
    Surroundings inside;
  };

  struct Entry {
    Graphic* graphic;
    int scope;
  };

  void InheritLayer();
  void Refresh();
  int OpenScope(const SceneObject& object, int outer);
  int OpenScopesAbove(const SceneObject& object);
  void List(const SceneObject& object, int outer);

  // The lists' pointers hold only while the scene's structure has this version.
  std::optional<uint64_t> _listedStructure;
  std::vector<Scope> _scopes;
  std::vector<Entry> _entries;
  Handle<Canvas> _outerCanvas;
  std::optional<uint64_t> _outerCanvasStructure;
  SortingLayer _inheritedLayer = SortingLayer::Default;
};

// Between an object below a canvas and the screen (pixels from the bottom left), through that canvas's
// camera.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
Rect ScreenRectOf(const SceneObject& object);

}  // namespace engine
