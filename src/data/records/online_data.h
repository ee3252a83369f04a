#pragma once

#include <string_view>
#include <vector>

#include "data/db/base_db.h"

namespace tarnwick {

// Today's time in the game and the gifts taken for it.
class OnlineData : public BaseDB {
 public:
  // In seconds.
  float OnlineTime() const { return _onlineTime; }
  void SetOnlineTime(float value) { Store(_onlineTime, value > 0 ? value : 0); }
  std::vector<int>& GetRewardList() { return _getRewardList; }

  static constexpr std::string_view kClassName = "OnlineData";
  static void Fields(auto field) {
    field("_currLoginIndex", &OnlineData::_currLoginIndex);
    field("_onlineTime", &OnlineData::_onlineTime);
    field("_getRewardList", &OnlineData::_getRewardList);
  }

 private:
  int _currLoginIndex = 0;
  float _onlineTime = 0;
  std::vector<int> _getRewardList;
};

}  // namespace tarnwick
