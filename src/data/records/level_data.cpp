/*
 * Derives the chapter and the node from the running node count.
 */
#include "data/records/level_data.h"

#include "shell/global_config.h"

namespace tarnwick {

void LevelData::SetPassNodeNum(int value) {
  // With 3 nodes to a chapter, 7 means 6 passed: chapter 3, node 1. Values below 1 give chapter 1,
  // node 1.
  const int nodesPassed = std::max(value, 1) - 1;
  _currLevel = nodesPassed / GlobalConfig::EachLevelNodeNum + 1;
  _currNode = nodesPassed % GlobalConfig::EachLevelNodeNum + 1;
  Store(_passNodeNum, value);
}

}  // namespace tarnwick
