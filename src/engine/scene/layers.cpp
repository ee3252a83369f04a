/*
 * Registers the two built-in layers and finds a layer's index by its name, for masks and content
 * to use.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/core/error.h"

namespace engine {

REGISTER_LAYER("Default", kDefaultLayer);
REGISTER_LAYER("UI", kUiLayer);

int LayerNamed(std::string_view name) {
  const NamedLayer* layer = Registry<NamedLayer>::Find(name);
  if (!layer) throw ContentError(fmt::format("there is no layer \"{}\"", name));
  return layer->index;
}

}  // namespace engine
