#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/batch.h"

namespace engine {

class Camera;
class Drawable;
class SceneObject;

// What the cameras see, ready for a graphics device.
struct Frame {
  Color background;
  Batch batch;
};

// Knows the enabled cameras and drawables. Every frame it tells the drawables whether they are seen; the
// triangles are made only when somebody asks for them.
class Renderer : public Object {
 public:
  Renderer();

  // The scene as it stands. Valid until the scene changes.
  const Frame& BuildFrame();

  std::span<Camera* const> EnabledCameras() const { return _cameras; }
  // Those that draw, bottom first. Valid until the next call.
  std::span<Camera* const> CamerasInOrder();

  // What a camera would draw now, bottom first.
  std::vector<Drawable*> DrawnBy(const Camera& camera);

  // Called in the drawing phase of each frame. A host that shows the game builds and presents the frame here.
  CallbackList<> presenting;

 private:
  friend class Camera;
  friend class Drawable;

  struct Placed {
    Drawable* drawable;
    int treeOrder;
  };

  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  void UpdateVisibility();
  void SortDrawables();
  void ListDrawables(std::span<SceneObject* const> objects);

  std::vector<Camera*> _cameras;
  std::vector<Camera*> _baseCameras;
  std::vector<Camera*> _camerasInOrder;
  std::vector<Drawable*> _drawables;
  std::vector<Drawable*> _drawableById;  // tells a drawable from other components without a dynamic cast
  std::vector<Placed> _sorted;
  bool _listChanged = false;
  uint64_t _listedStructure = 0;
  std::vector<bool> _seen;
  std::vector<Handle<Drawable>> _changed;
  Frame _frame;
};

}  // namespace engine
