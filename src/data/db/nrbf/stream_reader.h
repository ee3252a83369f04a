#pragma once

#include <span>

#include "data/db/nrbf/graph.h"

namespace tarnwick::nrbf {

// Parses a stream, or throws FormatError. The bytes are not trusted: time and memory stay in proportion to
// their number whatever lengths they claim, and every reference of the result leads to a node.
Graph ReadStream(std::span<const uint8_t> bytes);

}  // namespace tarnwick::nrbf
