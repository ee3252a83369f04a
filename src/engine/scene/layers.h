#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/registry.h"

namespace engine {

// Every scene object is on one of 32 layers, by which queries, collisions and cameras pick objects.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr LayerMask kAllLayers = ~LayerMask{};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// Both throw ContentError for a name that was never registered.
int LayerNamed(std::string_view name);
inline LayerMask MaskOf(std::string_view name) { return MaskOf(LayerNamed(name)); }

struct NamedLayer {
  int index;
};

}  // namespace engine

#define REGISTER_LAYER(name, index) REGISTER(::engine::NamedLayer, name, {index})
