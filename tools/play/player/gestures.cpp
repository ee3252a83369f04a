/*
 * Turns taps and drags into pointer events with frames run in between, so that the game handles
 * them as it would a finger's. Before a tap, a grid of points on the object is tested against what
 * the pointer would really hit there. A drag is a hold followed by a release, and the finger stays
 * down between the two.
 */
#include "play/player/gestures.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "play/player/paths.h"
#include "play/player/player.h"

namespace play {
namespace {

using namespace engine;

constexpr int kPressFrames = 2;
constexpr int kDragFrames = 12;
constexpr int kRestFrames = 6;

bool IsWithin(ObjectHandle inner, const SceneObject& outer) {
  return inner && (inner.Get() == &outer || inner->IsBelow(outer));
}

// A label takes no hits itself, but pressing it presses the button that it lies on.
bool Reaches(Vec2 point, const SceneObject& object) {
  const PointerHit hit = ThePointer().hitTest(point);
  if (!hit.interactable) return false;
  const ObjectHandle target = ThePointer().PressTargetAt(point);
  // A pressable object must be the press target itself; a button nested in it that takes the press
  // does not count.
  if (IsPressable(object)) return target.Get() == &object;
  return IsWithin(hit.object, object) || (target && object.IsBelow(*target));
}

}  // namespace

bool IsPressable(const SceneObject& object) { return Hears<PressHandler>(object); }

std::optional<Vec2> FindPoint(const SceneObject& object, const std::function<bool(Vec2)>& suits) {
  const Rect rect = PlaceOnScreen(object).Intersection({{}, App().screenSize});
  // A negative size means that no part is on the screen. A size of zero still goes on to be tried.
  if (rect.Size().x < 0 || rect.Size().y < 0) return std::nullopt;
  constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  // The middle comes first, then the rest of its column, then the other columns, up to 25 points
  // in all. The outer fractions stay 5% inside the edges.
  for (const float x : kFractions) {
    for (const float y : kFractions) {
      const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
      if (Rect{{}, App().screenSize}.Contains(point) && suits(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> FindTapPoint(const SceneObject& object) {
  return FindPoint(object, [&](Vec2 point) { return Reaches(point, object); });
}

void TapAt(Player& player, Vec2 point) {
  ThePointer().Press(point);
  player.Step(kPressFrames);
  ThePointer().Release(point);
  player.Step();
}

void Tap(Player& player, const SceneObject& object) {
  // The object is not touched again after this, as the tap may well destroy it.
  if (const auto point = FindTapPoint(object)) return TapAt(player, *point);
  // Only the middle is named in the message, though every point of the grid has failed.
  const PointerHit hit = ThePointer().hitTest(PlaceOnScreen(object).Center());
  throw std::runtime_error(fmt::format("a tap on {} would go to {}{}", object.name,
                                       hit.object ? hit.object->Path() : "nothing",
                                       hit.interactable ? "" : ", which takes no input now"));
}

void Hold(Player& player, Vec2 from, Vec2 to) {
  ThePointer().Press(from);
  player.Step(kPressFrames);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // The last step has a share of 12/12 and lands on the goal itself; a drag of 120 pixels moves
    // 10 a frame.
    ThePointer().Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    player.Step();
  }
  player.Step(kRestFrames);
}

void Release(Player& player) {
  // Lets go wherever the pointer is now, so the caller need not remember where the hold ended.
  ThePointer().Release(ThePointer().Position());
  player.Step();
}

void Drag(Player& player, Vec2 from, Vec2 to) {
  Hold(player, from, to);
  Release(player);
}

}  // namespace play
