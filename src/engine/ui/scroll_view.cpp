/*
 * Moves the content within its viewport by drag, wheel, glide or a requested position. Pointer and
 * wheel input move it at once, while OnLayoutDone does the work of each frame when sizes are
 * final: it applies a pending position, or glides if nothing is held, or else measures the drag's
 * speed for the glide to come. Travel supplies the limits for all of these, and MoveTo keeps a
 * disabled axis still.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kOverdragFollow = 0.35f;  // of the pointer's way beyond an end
constexpr float kGlideDecay = 2.5f;       // each of these rates is per second
constexpr float kOvershootDecay = 40;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 140;

Vec2 Inside(const Rect& rect, Vec2 point) { return glm::clamp(point, rect.min, rect.max); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields("content", _content);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
}

ObjectHandle ScrollView::Content() const {
  return _content ? _content : Host().Require("Viewport")->Child(0);
}

// The local positions that the content may rest at. Content smaller than the viewport sits by its pivot.
Rect ScrollView::Travel() const {
  const SceneObject& content = *Content();
  const Rect view = content.Parent()->LocalRect();
  const Vec2 size = glm::max(content.Size(), view.Size());
  // For a view from -100 to 100 and content 500 high with its pivot at the top, positions run from
  // 100, which shows the top, to 400, which shows the bottom.
  const Vec2 highest = view.min + size * content.Layout().pivot;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
  // A position not yet applied counts as the present one, so changes made in steps before the next
  // layout build on each other.
  if (_pendingPosition) return *_pendingPosition;
  const Rect travel = Travel();
  const Vec2 fraction = (travel.max - Content()->LocalPosition()) / travel.Size();
  return {Clamp01(fraction.x), Clamp01(fraction.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  _pendingPosition = {Clamp01(position.x), Clamp01(position.y)};
  _velocity = {};
}

Vec2 ScrollView::VisibleFraction() const {
  const Vec2 view = Content()->Parent()->Size();
  // The floor of 1 prevents a division by zero when view and content are both empty.
  return view / glm::max(glm::max(view, Content()->Size()), 1.f);
}

void ScrollView::Reveal(const SceneObject& object) {
  const SceneObject& viewport = *Content()->Parent();
  const Rect view = viewport.LocalRect();
  const Rect wanted = viewport.LocalToWorld().Inverse().Bounds(object.WorldRect());
  // In a view from 0 to 200, an object from 250 to 280 gives a shift of -80; one already in view
  // gives 0.
  const Vec2 shift = glm::max(view.min - wanted.min, 0.f) + glm::min(view.max - wanted.max, 0.f);
  MoveTo(Inside(Travel(), Content()->LocalPosition() + shift));
  _velocity = {};
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 current = Content()->LocalPosition();
  Content()->SetLocalPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollView::OnDisable() {
  LayoutController::OnDisable();
  // Later OnDrag calls of an interrupted drag are ignored, as they need a grab.
  _grab.reset();
  _velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _lastPosition = Content()->LocalPosition();
  // Measured from where the press began, so the content also makes up the way the pointer went
  // before the drag started.
  _grab = _lastPosition - ScreenToLocal(*Content()->Parent(), event.pressPosition);
  _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_grab) return;
  const Vec2 wanted = ScreenToLocal(*Content()->Parent(), event.position) + *_grab;
  // Within the limits both points are equal and the content follows exactly; 100 units past an end
  // it goes only 35.
  MoveTo(Lerp(Inside(Travel(), wanted), wanted, kOverdragFollow));
}

void ScrollView::OnWheel(float notches) {
  const Vec2 step = vertical ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0);
  MoveTo(Inside(Travel(), Content()->LocalPosition() + step * notches));
  _velocity = {};
}

void ScrollView::OnLayoutDone() {
  _content = Content();
  const float seconds = Time::UnscaledDelta();
  // Taken out as it is read, so it is applied once. It wins over both glide and drag.
  if (const auto pending = std::exchange(_pendingPosition, {})) {
    const Rect travel = Travel();
    MoveTo(travel.max - travel.Size() * *pending);
  } else if (!_grab) {
    Glide(seconds);
  } else if (seconds > 0) {
    const Vec2 moved = _content->LocalPosition() - std::exchange(_lastPosition, _content->LocalPosition());
    // Smoothing over frames lets the speed fade if the pointer rests before letting go. At 60
    // frames a second each frame moves it a third of the way to the newest speed.
    _velocity = Lerp(_velocity, moved / seconds, Clamp01(kVelocitySmoothing * seconds));
  }
}

void ScrollView::Glide(float seconds) {
  const Vec2 position = _content->LocalPosition() + _velocity * seconds;
  const Vec2 rest = Inside(Travel(), position);
  Vec2 beyond = (position - rest) * Axes();
  if (_velocity == Vec2() && beyond == Vec2()) return;
  // Exponential decay makes the glide nearly independent of the frame rate. Past an end the speed
  // dies much sooner, leaving the spring to bring the content back.
  _velocity *= std::exp(-(beyond == Vec2() ? kGlideDecay : kOvershootDecay) * seconds);
  beyond *= std::exp(-kSpringRate * seconds);
  // Decay alone never reaches zero, so small speeds and distances are cut off to let the early
  // return above take effect.
  if (Length(_velocity) < kRestSpeed) _velocity = {};
  MoveTo(Length(beyond) < kRestDistance ? rest : rest + beyond);
}

}  // namespace engine
