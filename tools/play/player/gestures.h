#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/scene_object.h"

namespace play {

class Player;

// What a finger does, through the real pointer and over several frames.

template <class Handler>
bool Hears(const engine::SceneObject& object) {
  return std::ranges::any_of(object.ComponentList(), [](const engine::Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component);
  });
}

// Whether it is a button, or anything else that hears a press.
bool IsPressable(const engine::SceneObject& object);

// A point of the object that is on the screen and suits: its middle if that does.
std::optional<engine::Vec2> FindPoint(const engine::SceneObject& object,
                                      const std::function<bool(engine::Vec2)>& suits);

// A point of the screen at which a press would reach the object, or a button that is part of it: its middle
// if that is free, else another. Empty if it is covered, off the screen or takes no input.
std::optional<engine::Vec2> FindTapPoint(const engine::SceneObject& object);

void TapAt(Player& player, engine::Vec2 point);
// Throws, saying what is in the way, if there is no such point.
void Tap(Player& player, const engine::SceneObject& object);
// Rests before it lets go, so that a list is moved rather than flung.
void Drag(Player& player, engine::Vec2 from, engine::Vec2 to);
// The two halves of a drag.
void Hold(Player& player, engine::Vec2 from, engine::Vec2 to);
void Release(Player& player);

}  // namespace play
