#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;
class Drawable;
class SceneObject;

// What the cameras see, ready for a graphics device.
struct Frame {
  Color background;
  Batch batch;
  // Pictures that this frame does not draw but a coming one will. A device fetches those that it lacks, and
  // keeps them as though they had been drawn.
  std::vector<const Texture*> fetchAhead;
};

// Knows the enabled cameras and drawables. Every frame it tells the drawables whether they are seen; the
// triangles are made only when somebody asks for them.
class Renderer : public Object {
 public:
  Renderer();

  // The scene as it stands. Valid until the scene changes.
  const Frame& BuildFrame();
  // Those of the device that draws the frames; without one, a graphics card's.
  void SetPrices(const DrawPrices& prices);
  const DrawPrices& Prices() const { return _frame.batch.Prices(); }

  std::span<Camera* const> EnabledCameras() const { return _cameras; }
  // Those that draw, bottom first. Valid until the next call.
  std::span<Camera* const> CamerasInOrder();

  // What a camera would draw now, bottom first.
  std::vector<Drawable*> DrawnBy(const Camera& camera);

  // While the cover is active and in view, all that is drawn before it is left out of the frame, and the
  // pictures that it would have drawn are listed in fetchAhead instead: a few megabytes of new ones a frame,
  // once what it hides has stopped needing new ones for two frames. So a scene can be built beneath the cover
  // without a frame that both builds it and unpacks all its pictures. The cover must be opaque and fill the
  // screen. An empty handle takes it away.
  void SetCover(Handle<Drawable> cover);
  // Pictures of a window that will open over the hidden scene later, such as a popup of the fight: they are
  // fetched beneath the cover with those that it hides, and the cover waits for them too. The sprites are
  // held until the cover changes; keeping their pictures after that is up to whoever asked.
  void FetchBeneathCover(std::vector<SpritePtr> sprites);
  // Whether the frame built last, if that was in this frame or the one before, held back pictures beneath the
  // cover that the device did not have yet. A host that draws nothing never waits for its pictures.
  bool IsFetchingBeneathCover() const;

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
  const Drawable* ShownCover();
  void ListFetchAhead(bool isCovered);
  void ListAhead(const Texture* texture);
  void NoteAwaited(const Texture& texture);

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
  Handle<Drawable> _cover;
  Batch _beneathCover;
  bool _isFetchingBeneathCover = false;
  // The pictures that the cover's scene needed while the device lacked them, and when the last was added.
  std::vector<const Texture*> _awaitedBeneathCover;
  std::vector<SpritePtr> _alsoBeneathCover;
  int64_t _lastAwaitedFrame = 0;
  int64_t _builtFrame = -1;
};

}  // namespace engine
