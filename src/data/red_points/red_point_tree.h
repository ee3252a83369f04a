#pragma once

#include <map>

#include "data/red_points/red_point_node.h"

namespace tarnwick {

// Owns the badges and knows which of them sum up which.
class RedPointTree {
 public:
  RedPointTree();
  RedPointTree(const RedPointTree&) = delete;
  RedPointTree& operator=(const RedPointTree&) = delete;

  // Made, without a parent, on first use.
  RedPointNode& GetNode(RedPointID id) { return _allRedPointNode.try_emplace(id, id).first->second; }

 private:
  std::map<RedPointID, RedPointNode> _allRedPointNode;
};

}  // namespace tarnwick
