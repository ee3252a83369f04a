/*
 * Adds a drawable to the renderer when enabled and removes it when disabled, telling its object's
 * components whenever its visibility changes.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace engine {

void Drawable::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer);
  fields("sortingOrder", sortingOrder);
}

void Drawable::OnEnable() { Service<Renderer>().Add(*this); }

void Drawable::OnDisable() {
  Service<Renderer>().Remove(*this);
  SetVisible(false);
}

void Drawable::SetVisible(bool visible) {
  // Stored before the callbacks, so IsVisible already gives them the new value; an unchanged value
  // notifies no one.
  if (std::exchange(_visible, visible) == visible) return;
  for (const Handle<Component> component : Host().GetAll<Component>()) {
    if (component) Guarded([&] { visible ? component->OnBecameVisible() : component->OnBecameInvisible(); });
  }
}

}  // namespace engine
