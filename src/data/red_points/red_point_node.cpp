/*
 * Switches a badge, carries the change up to its parents, then shows or hides the bound objects.
 * Switching on goes straight up; switching off makes a parent look at its children first.
 */
#include "data/red_points/red_point_node.h"

#include <ranges>

#include "framework/log.h"

namespace tarnwick {

void RedPointNode::SetActive(bool active) {
  if (active == _active) return;
  // Must precede the loop: CheckActive reads the children's state, and a parent that still saw
  // this one on would stay on.
  _active = active;
  for (RedPointNode* parent : _parentNode) {
    if (active) {
      parent->SetActive(true);
    } else {
      parent->CheckActive();
    }
  }
  RefreshBindGame();
}

void RedPointNode::CheckActive() {
  if (std::ranges::none_of(_childNode, &RedPointNode::Active)) SetActive(false);
}

void RedPointNode::BindParent(RedPointNode& parent) {
  _parentNode.push_back(&parent);
  parent._childNode.push_back(this);
}

void RedPointNode::AddBindGame(ObjectHandle object) {
  if (std::ranges::count(_bindGame, object) > 0)
    return Log::Error("请勿重复绑定Game,RedPointID:{0}", RedPointID);
  _bindGame.push_back(object);
  object->SetActive(_active);
}

void RedPointNode::RemoveBindGame(ObjectHandle object) {
  if (std::erase(_bindGame, object) == 0) Log::Error("该Game未绑定，无法移除,RedPointID:{0}", RedPointID);
}

void RedPointNode::RefreshBindGame() {
  // Works on a copy, because dead handles are erased from _bindGame during the loop.
  const auto objects = _bindGame;
  for (const ObjectHandle& object : objects | std::views::reverse) {
    if (object) {
      object->SetActive(_active);
    } else {
      std::erase(_bindGame, object);
      Log::Error("绑定的物体为Null,RedPointID:{0}", RedPointID);
    }
  }
}

}  // namespace tarnwick
