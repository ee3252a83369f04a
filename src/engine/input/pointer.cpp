/*
 * Turns the reports queued since the last dispatch into press, click, drag, hover and wheel calls
 * on components. Each report but a cancel first moves the pointer, which updates hovering and any
 * drag, and then acts. BeginPress picks the press and drag targets, which are kept until EndPress
 * clears them, unless a drag takes the press away first.
 */
#include "engine/input/pointer.h"

#include "engine/core/time.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsHandler(Component* component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
ObjectHandle NearestWith(const PointerHit& hit) {
  if (!hit.interactable) return {};
  for (ObjectHandle object = hit.object; object; object = object->Parent()) {
    // Inactive or disabled components do not count, so the search climbs past them to a parent.
    if (std::ranges::any_of(object->ComponentList(), AsHandler<Handler>)) return object;
  }
  return {};
}

template <class Handler, class Parameter, class Argument>
void Send(ObjectHandle target, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!target) return;
  const auto components = target->ComponentList();
  // Walks a copy, since a handler may add or remove components. Each is tested only at its turn,
  // so one that an earlier handler disabled is skipped.
  for (Component* component : std::vector(components.begin(), components.end())) {
    if (auto* handler = AsHandler<Handler>(component)) Guarded([&] { (handler->*method)(argument); });
  }
}

bool Holds(const std::vector<ObjectHandle>& objects, ObjectHandle object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

Pointer::Pointer() { Runtime::Current().On(Phase::Input).Add({this, &Pointer::Dispatch}); }

void Pointer::Move(Vec2 position) {
  // Only moves in a row collapse into the latest; a press or release between them keeps its place.
  if (!_queue.empty() && _queue.back().kind == Kind::Move) _queue.pop_back();
  _queue.push_back({Kind::Move, position});
}

ObjectHandle Pointer::PressTargetAt(Vec2 position) const {
  return NearestWith<PressHandler>(hitTest(position));
}

ObjectHandle Pointer::DragTargetAt(Vec2 position) const {
  return NearestWith<DragHandler>(hitTest(position));
}

void Pointer::Dispatch() {
  // Takes the queue first, so a report made by a handler waits for the next dispatch.
  for (const Report& report : std::exchange(_queue, {})) Apply(report);
}

void Pointer::Apply(const Report& report) {
  if (report.kind != Kind::Cancel) MoveTo(report.position);
  switch (report.kind) {
    case Kind::Move: return;
    case Kind::Press: return BeginPress();
    case Kind::Release: return EndPress(true);
    case Kind::Cancel: return EndPress(false);
    case Kind::Wheel: return Send(DragTargetAt(report.position), &DragHandler::OnWheel, report.notches);
  }
}

void Pointer::MoveTo(Vec2 position) {
  _event.position = position;
  Hover();
  if (_dragged && position != _lastDragPosition) Drag();
}

void Pointer::Hover() {
  std::vector<ObjectHandle> now;
  if (const PointerHit hit = hitTest(_event.position); hit.interactable) {
    for (ObjectHandle object = hit.object; object; object = object->Parent()) now.push_back(object);
  }
  // Moving from one child to its sibling leaves their parent in both lists, so only the children
  // hear of it.
  const std::vector<ObjectHandle> before = std::exchange(_hovered, now);
  for (ObjectHandle object : before) {
    if (!Holds(now, object)) Send(object, &HoverHandler::OnPointerExit, _event);
  }
  for (ObjectHandle object : now) {
    if (!Holds(before, object)) Send(object, &HoverHandler::OnPointerEnter, _event);
  }
}

void Pointer::Drag() {
  // A press at (100, 100) moved to (106, 108) has gone exactly 10 pixels, so the drag begins, with
  // the whole (6, 8) as its first delta.
  if (!_dragging && Distance(_event.position, _event.pressPosition) < kDragThreshold) return;
  _event.delta = _event.position - std::exchange(_lastDragPosition, _event.position);
  if (!std::exchange(_dragging, true)) {
    // A press target other than the dragged object is released and cleared here, so EndPress does
    // not release it again.
    if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event);
    Send(_dragged, &DragHandler::OnBeginDrag, _event);
  }
  Send(_dragged, &DragHandler::OnDrag, _event);
}

void Pointer::BeginPress() {
  // A press that is still held, with no release reported, ends without a click.
  EndPress(false);
  _down = true;
  _event.pressPosition = _lastDragPosition = _event.position;
  _event.delta = {};
  const PointerHit hit = hitTest(_event.position);
  if (IsOrphanedSecondTap(hit)) return;
  _pressed = NearestWith<PressHandler>(hit);
  _pressedSurface = hit.surface;
  _dragged = NearestWith<DragHandler>(hit);
  Send(_pressed, &PressHandler::OnPointerDown, _event);
}

// The finger that tapped a button which then closed its window is often already on its way down again.
bool Pointer::IsOrphanedSecondTap(const PointerHit& hit) const {
  if (!_lastClick || hit.surface == _lastClick->surface) return false;
  const bool isSecondTap = Time::UnscaledNow() - _lastClick->time < kDoubleTapSeconds &&
                           Distance(_event.position, _lastClick->position) < kDoubleTapReach;
  // A press 0.2 seconds later and 30 pixels away is dropped only if the clicked target no longer
  // answers at the first tap's position.
  return isSecondTap && PressTargetAt(_lastClick->position) != _lastClick->target;
}

void Pointer::EndPress(bool mayClick) {
  // The press is cleared before its handlers run, so IsDown is already false inside them.
  if (!std::exchange(_down, false)) return;
  const ObjectHandle pressed = std::exchange(_pressed, {});
  const ObjectHandle dragged = std::exchange(_dragged, {});
  const bool wasDragging = std::exchange(_dragging, false);
  // Judged before the release is heard, which may shrink the object out from under the pointer.
  const bool isClick = mayClick && !wasDragging && PressTargetAt(_event.position) == pressed;
  Send(pressed, &PressHandler::OnPointerUp, _event);
  if (isClick) {
    _lastClick = Click{pressed, _pressedSurface, _event.position, Time::UnscaledNow()};
    Send(pressed, &PressHandler::OnPointerClick, _event);
  }
  if (wasDragging) Send(dragged, &DragHandler::OnEndDrag, _event);
}

}  // namespace engine
