#pragma once

#include <string>
#include <vector>

namespace tarnwick {

// The shape of the leader boards. The game has no server, so nothing fills, stores or shows them.
struct RankingListItemData {
  std::string nickname;
  int rank = 0;
  int stageId = 0;
  int roundId = 0;
  int carId = 0;
};

struct RankingList {
  int type = 0;
  RankingListItemData self;
  std::vector<RankingListItemData> rankList;
  int refreshTime = 0;
};

struct RankingListData {
  RankingList rank1;
  RankingList rank2;
};

}  // namespace tarnwick
