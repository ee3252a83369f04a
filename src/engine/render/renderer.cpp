#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Of new pictures, handed over in each frame beneath a cover; one larger picture goes alone.
constexpr size_t kFetchAheadBytes = 6 << 20;
// Nothing is fetched until what the cover hides has needed no new picture for this many frames, so that the
// frames that build it do not also unpack its pictures. Each picture is new once, so this ends.
constexpr int64_t kSettlingFrames = 2;
constexpr size_t kBytesPerTexel = 4;

bool IsInView(const Drawable& drawable, const Camera& camera, const Rect& view) {
  return camera.Sees(drawable.Host().layer) && drawable.WorldBounds().Overlaps(view);
}

size_t BytesOf(const Texture& texture) { return kBytesPerTexel * texture.width * texture.height; }

}  // namespace

Renderer::Renderer() {
  auto& drawing = Runtime::Current().On(Phase::Draw);
  drawing.Add({this, &Renderer::UpdateVisibility});
  drawing.Add({this, [this] { presenting(); }});
}

void Renderer::Add(Drawable& drawable) {
  drawable._listIndex = static_cast<int>(_drawables.size());
  _drawables.push_back(&drawable);
  const size_t id = drawable.Id().index;
  if (id >= _drawableById.size()) _drawableById.resize(id + 1);
  _drawableById[id] = &drawable;
  _listChanged = true;
}

void Renderer::Remove(Drawable& drawable) {
  if (drawable._listIndex < 0) return;
  _drawables.back()->_listIndex = drawable._listIndex;
  _drawables[drawable._listIndex] = _drawables.back();
  _drawables.pop_back();
  drawable._listIndex = -1;
  _drawableById[drawable.Id().index] = nullptr;
  _listChanged = true;
}

std::span<Camera* const> Renderer::CamerasInOrder() {
  _baseCameras.clear();
  for (Camera* camera : _cameras) {
    if (camera->isOverlay) continue;
    _baseCameras.insert(std::ranges::upper_bound(_baseCameras, camera->depth, {}, &Camera::depth), camera);
  }
  _camerasInOrder.clear();
  for (Camera* base : _baseCameras) {
    _camerasInOrder.push_back(base);
    for (const Handle<Camera> overlay : base->stack) {
      if (overlay && overlay->isOverlay && overlay->IsActiveAndEnabled())
        _camerasInOrder.push_back(&*overlay);
    }
  }
  return _camerasInOrder;
}

void Renderer::UpdateVisibility() {
  _seen.assign(_drawables.size(), false);
  for (const Camera* camera : CamerasInOrder()) {
    // Game code may act on being seen, so a camera's zoom, which only frames its picture, leaves this alone.
    const Rect view = camera->UnzoomedView();
    for (size_t i = 0; i < _drawables.size(); ++i) {
      if (!_seen[i] && IsInView(*_drawables[i], *camera, view)) _seen[i] = true;
    }
  }
  // The calls run game code, which may add and remove drawables.
  _changed.clear();
  for (size_t i = 0; i < _drawables.size(); ++i) {
    if (_seen[i] != _drawables[i]->_visible) _changed.emplace_back(_drawables[i]);
  }
  for (const Handle<Drawable> drawable : _changed) {
    if (drawable && drawable->IsActiveAndEnabled()) drawable->SetVisible(!drawable->_visible);
  }
}

void Renderer::ListDrawables(std::span<SceneObject* const> objects) {
  for (const SceneObject* object : objects) {
    if (!object->IsActiveInHierarchy()) continue;
    for (const Component* component : object->ComponentList()) {
      const size_t id = component->Id().index;
      if (id < _drawableById.size() && _drawableById[id]) {
        _sorted.push_back({_drawableById[id], static_cast<int>(_sorted.size())});
      }
    }
    ListDrawables(object->ChildList());
  }
}

void Renderer::SortDrawables() {
  const Scene& scene = CurrentScene();
  if (std::exchange(_listChanged, false) || _listedStructure != scene.StructureVersion()) {
    _listedStructure = scene.StructureVersion();
    _sorted.clear();
    ListDrawables(scene.Roots());
  }
  const auto rank = [](const Placed& placed) {
    return std::tuple(placed.drawable->sortingLayer, placed.drawable->sortingOrder, placed.treeOrder);
  };
  if (!std::ranges::is_sorted(_sorted, {}, rank)) std::ranges::sort(_sorted, {}, rank);
}

std::vector<Drawable*> Renderer::DrawnBy(const Camera& camera) {
  SortDrawables();
  const Rect view = camera.View();
  std::vector<Drawable*> drawn;
  for (const Placed& placed : _sorted) {
    if (IsInView(*placed.drawable, camera, view)) drawn.push_back(placed.drawable);
  }
  return drawn;
}

// What the cover hides is still drawn, into a batch of its own, since only its draw calls tell which pictures
// it needs; making its triangles costs little beside unpacking those pictures.
const Frame& Renderer::BuildFrame() {
  SortDrawables();
  const size_t cameraCount = CamerasInOrder().size();
  const Drawable* cover = ShownCover();
  _frame.background = cameraCount > 0 ? _camerasInOrder.front()->background : Color{0, 0, 0};
  _frame.batch.Clear();
  _beneathCover.Clear();
  Batch* target = cover ? &_beneathCover : &_frame.batch;
  // By index, because a drawable may itself ask for the cameras.
  for (size_t i = 0; i < cameraCount; ++i) {
    const Camera& camera = *_camerasInOrder[i];
    const Rect view = camera.View();
    _frame.batch.SetView(view);
    _beneathCover.SetView(view);
    for (const Placed& placed : _sorted) {
      if (!IsInView(*placed.drawable, camera, view)) continue;
      if (placed.drawable == cover) target = &_frame.batch;
      Guarded([&] { placed.drawable->Draw(*target); });
    }
  }
  ListFetchAhead(cover != nullptr);
  _builtFrame = Time::Frame();
  return _frame;
}

void Renderer::SetPrices(const DrawPrices& prices) {
  _frame.batch.SetPrices(prices);
  _beneathCover.SetPrices(prices);
}

const Drawable* Renderer::ShownCover() {
  if (!_cover || !_cover->IsActiveAndEnabled()) return nullptr;
  const auto sees = [&](const Camera* camera) { return IsInView(*_cover, *camera, camera->View()); };
  return std::ranges::any_of(_camerasInOrder, sees) ? _cover.Get() : nullptr;
}

void Renderer::SetCover(Handle<Drawable> cover) {
  _cover = cover;
  _awaitedBeneathCover.clear();
  _alsoBeneathCover.clear();
}

void Renderer::FetchBeneathCover(std::vector<SpritePtr> sprites) { _alsoBeneathCover = std::move(sprites); }

// Those that the device has already are listed too, so that it keeps them until they are drawn.
void Renderer::ListFetchAhead(bool isCovered) {
  _frame.fetchAhead.clear();
  _isFetchingBeneathCover = false;
  for (const DrawCall& call : _beneathCover.Calls()) {
    for (const Texture* texture : std::span(call.textures).first(call.textureCount)) ListAhead(texture);
  }
  if (isCovered) {
    for (const SpritePtr& sprite : _alsoBeneathCover) ListAhead(sprite ? sprite->texture : nullptr);
  }
  const bool isSettled = Time::Frame() - _lastAwaitedFrame >= kSettlingFrames;
  size_t newBytes = 0;
  std::erase_if(_frame.fetchAhead, [&](const Texture* texture) {
    if (texture->uploaded) return false;
    if (!isSettled || (newBytes > 0 && newBytes + BytesOf(*texture) > kFetchAheadBytes)) {
      _isFetchingBeneathCover = true;
      return true;
    }
    newBytes += BytesOf(*texture);
    return false;
  });
}

void Renderer::ListAhead(const Texture* texture) {
  if (!texture || texture->IsDistanceField() || std::ranges::count(_frame.fetchAhead, texture) > 0) return;
  _frame.fetchAhead.push_back(texture);
  if (!texture->uploaded) NoteAwaited(*texture);
}

void Renderer::NoteAwaited(const Texture& texture) {
  if (std::ranges::count(_awaitedBeneathCover, &texture) > 0) return;
  _awaitedBeneathCover.push_back(&texture);
  _lastAwaitedFrame = Time::Frame();
}

bool Renderer::IsFetchingBeneathCover() const {
  return _isFetchingBeneathCover && _builtFrame + 1 >= Time::Frame();
}

}  // namespace engine
