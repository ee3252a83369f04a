/*
 * Draws and hit-tests the graphics of a canvas from one flat list. Refresh lists the tree again
 * when the scene's structure has changed, then works out afresh what groups and clips do to each
 * scope. Draw walks the list forward and HitAt backward, so what is drawn last is hit first. The
 * pointer reaches HitAt through HitOnScreen, which the first canvas to be enabled installs if no
 * hit test is set.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {

// The mouse can get beyond the screen, into the bars of a wide window, where no cover shields what lies
// there.
PointerHit HitOnScreen(Vec2 screenPoint) {
  if (!Rect{{}, App().screenSize}.Contains(screenPoint)) return {};
  Renderer& renderer = Service<Renderer>();
  // Cameras and their drawables are asked in reverse drawing order, so the first hit is the one on
  // top.
  for (const Camera* camera : std::views::reverse(renderer.CamerasInOrder())) {
    const std::vector<Drawable*> drawables = renderer.DrawnBy(*camera);
    for (Drawable* drawable : std::views::reverse(drawables)) {
      auto* canvas = dynamic_cast<Canvas*>(drawable);
      if (!canvas) continue;
      if (const PointerHit hit = canvas->HitAt(camera->ScreenToWorld(screenPoint)); hit.object) return hit;
    }
  }
  return {};
}

bool IsHit(const Graphic& graphic, Vec2 worldPoint) {
  if (!graphic.takesHits || !graphic.IsActiveAndEnabled()) return false;
  const Affine& toWorld = graphic.Host().LocalToWorld();
  // An object scaled to nothing on an axis has a zero determinant and so no inverse to take the
  // point through.
  const bool hasArea = toWorld.x.x * toWorld.y.y != toWorld.x.y * toWorld.y.x;
  return hasArea && graphic.Contains(toWorld.Inverse().Point(worldPoint));
}

// The search starts at the parent, so a canvas on the object itself is not the answer.
Handle<Canvas> CanvasAbove(const SceneObject& object) {
  return object.Parent().IsSet() ? object.Parent()->GetInParents<Canvas>() : nullptr;
}

// The object must have a canvas on or above it, and that canvas a camera; neither is checked.
const Camera& CameraOf(const SceneObject& object) { return *object.GetInParents<Canvas>()->WorldCamera(); }

}  // namespace

void Canvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("camera", camera);
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  InheritLayer();
  if (Pointer& pointer = ThePointer(); !pointer.hitTest) pointer.hitTest = {pointer, &HitOnScreen};
}

void Canvas::InheritLayer() {
  const uint64_t structure = CurrentScene().StructureVersion();
  // The search up the tree is repeated only when the structure version has moved. The first call
  // finds the optional empty, which differs from any version.
  if (std::exchange(_outerCanvasStructure, structure) != structure) _outerCanvas = CanvasAbove(Host());
  if (!_outerCanvas) return;
  Host().layer = _outerCanvas->Host().layer;
  // Equal layers mean that nobody has chosen another since the last call, so the canvas goes on
  // following the outer one. A layer set to something else breaks the match and is kept.
  if (sortingLayer == _inheritedLayer) sortingLayer = _inheritedLayer = _outerCanvas->sortingLayer;
}

Handle<Camera> Canvas::WorldCamera() const {
  if (camera) return camera;
  const Handle<Canvas> outer = CanvasAbove(Host());
  return outer.IsSet() ? outer->WorldCamera() : Camera::Seeing(Host().layer);
}

float Canvas::ScaleFactor() const {
  const auto scaler = Host().GetInParents<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1;
}

// Its graphics may lie anywhere; the batch drops those that are out of sight.
Rect Canvas::WorldBounds() const {
  constexpr float kFar = 1e9f;
  return {Vec2(-kFar), Vec2(kFar)};
}

// An object with neither group nor clip adds no scope and shares its parent's index. A new scope
// goes behind its outer one, an order that Refresh relies on.
int Canvas::OpenScope(const SceneObject& object, int outer) {
  const Scope scope{outer, object.Get<CanvasGroup>().Get(), object.Get<ClipRect>().Get()};
  if (!scope.group && !scope.clip) return outer;
  _scopes.push_back(scope);
  return static_cast<int>(_scopes.size()) - 1;
}

// The recursion runs to the root before it opens anything, so outer scopes get lower indexes.
// Groups and clips above the canvas thus count for its graphics as well.
int Canvas::OpenScopesAbove(const SceneObject& object) {
  return object.Parent() ? OpenScope(*object.Parent(), OpenScopesAbove(*object.Parent())) : 0;
}

// Parents are listed before their children and siblings in order, so later ones are drawn on top.
// A child with its own canvas is left out with all below it, as that canvas lists them itself.
void Canvas::List(const SceneObject& object, int outer) {
  const int scope = OpenScope(object, outer);
  for (Component* component : object.ComponentList()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component)) _entries.push_back({graphic, scope});
  }
  for (const SceneObject* child : object.ChildList()) {
    if (child->IsActive() && !child->Get<Canvas>()) List(*child, scope);
  }
}

void Canvas::Refresh() {
  const uint64_t structure = CurrentScene().StructureVersion();
  if (std::exchange(_listedStructure, structure) != structure) {
    // Scope 0 is the neutral one, with full alpha and no clip; it is its own outer scope.
    _scopes.assign(1, Scope{});
    _entries.clear();
    List(Host(), OpenScopesAbove(Host()));
  }
  // One forward pass is enough, because each outer scope is already settled when an inner one
  // copies it. A group of alpha 0.5 inside one of 0.8 gives 0.4. This runs on each call, so
  // changed alphas and switched-off groups need no new listing.
  for (Scope& scope : _scopes) {
    Surroundings& inside = scope.inside = _scopes[scope.outer].inside;
    if (scope.group && scope.group->IsEnabled()) {
      inside.alpha *= Clamp01(scope.group->alpha);
      inside.takesHits &= scope.group->takesHits;
      inside.interactable &= scope.group->interactable;
    }
    if (scope.clip && scope.clip->IsEnabled()) {
      const Rect own = scope.clip->Host().WorldRect();
      // Without an outer clip the rectangle is intersected with itself and stays as it is.
      inside.clip = own.Intersection(inside.clip.value_or(own));
    }
  }
}

void Canvas::Draw(Batch& batch) {
  if (const auto group = Host().Get<CanvasGroup>(); group && group->IsEnabled() && group->alpha <= 0) return;
  Refresh();
  for (const auto& [graphic, scope] : _entries) {
    const Surroundings& around = _scopes[scope].inside;
    if (around.alpha <= 0 || !graphic->IsActiveAndEnabled()) continue;
    if (batch.Clip() != around.clip) batch.SetClip(around.clip);
    Guarded([&, graphic = graphic] { graphic->Draw(batch, around.alpha); });
  }
  // The clip is lifted at the end, so it doesn't cut what the batch is given next.
  batch.SetClip(std::nullopt);
}

// It refreshes for itself, since it may run before the canvas is next drawn. A graphic that is not
// interactable still ends the search, with that flag in the hit, so nothing beneath it is reached.
PointerHit Canvas::HitAt(Vec2 worldPoint) {
  Refresh();
  for (const auto& [graphic, scope] : std::views::reverse(_entries)) {
    const Surroundings& around = _scopes[scope].inside;
    if (!around.takesHits || (around.clip && !around.clip->Contains(worldPoint))) continue;
    if (IsHit(*graphic, worldPoint)) return {graphic->Host(), around.interactable, Host()};
  }
  return {};
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  return object.ToLocal(CameraOf(object).ScreenToWorld(screenPoint));
}

Rect ScreenRectOf(const SceneObject& object) {
  const Camera& camera = CameraOf(object);
  const Rect world = object.WorldRect();
  return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

}  // namespace engine
