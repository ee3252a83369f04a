#pragma once

#include "data/db/nrbf/graph.h"

namespace tarnwick::nrbf {

// Writes a graph of game and system classes as one stream, in the order that readers of the format expect:
// strings and structs where they are first used, every other object after the one that refers to it.
std::vector<uint8_t> WriteStream(const Graph& graph);

}  // namespace tarnwick::nrbf
