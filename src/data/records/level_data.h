#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/db/base_db.h"
#include "engine/core/ordered_map.h"

namespace tarnwick {

// Progress through the chapters and in endless mode.
class LevelData : public BaseDB {
 public:
  // The first unfinished chapter, and the node (1 to 3) being played in it.
  int CurrLevel() const { return _currLevel; }
  void SetCurrLevel(int value) { Store(_currLevel, value); }
  int CurrNode() const { return _currNode; }
  void SetCurrNode(int value) { Store(_currNode, value); }

  // The same node counted through all chapters. Setting it moves the chapter and the node.
  int PassNodeNum() const { return _passNodeNum; }
  void SetPassNodeNum(int value);

  // Sweeps left today.
  int ClearNum() const { return _clearNum; }
  void SetClearNum(int value) { Store(_clearNum, std::max(value, 0)); }

  // The best endless wave of this week.
  int EndlessHighWave() const { return _endlessHighWave; }
  void SetEndlessHighWave(int value) { Store(_endlessHighWave, value); }

  // For each chapter, the best wave and the nodes whose box was claimed.
  engine::OrderedMap<int, int>& PassWaveDic() { return _passWaveDic; }
  engine::OrderedMap<int, std::vector<int>>& GetNodeDic() { return _getNodeDic; }

  // The endless boxes claimed this week.
  std::vector<int>& EndlessGetNodeList() { return _endlessGetNodeList; }

  static constexpr std::string_view kClassName = "LevelData";
  static void Fields(auto field) {
    field("_currLevel", &LevelData::_currLevel);
    field("_currNode", &LevelData::_currNode);
    field("_passNodeNum", &LevelData::_passNodeNum);
    field("_clearNum", &LevelData::_clearNum);
    field("_endlessHighWave", &LevelData::_endlessHighWave);
    field("_passWaveDic", &LevelData::_passWaveDic);
    field("_getNodeDic", &LevelData::_getNodeDic);
    field("_endlessGetNodeList", &LevelData::_endlessGetNodeList);
  }

 private:
  int _currLevel = 1;
  int _currNode = 1;
  int _passNodeNum = 1;
  int _clearNum = 1;
  int _endlessHighWave = 0;
  engine::OrderedMap<int, int> _passWaveDic;
  engine::OrderedMap<int, std::vector<int>> _getNodeDic;
  std::vector<int> _endlessGetNodeList;
};

}  // namespace tarnwick
