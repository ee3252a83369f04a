#pragma once

#include "data/records/level_data.h"
#include "data/rewards.h"
#include "engine/core/callback.h"
#include "framework/singleton.h"

namespace tarnwick {

// Progress through the chapters, each with three nodes that earn a box, and this week's progress in endless
// mode. Rewards are granted by the popup that shows them; a claim is booked only when they are taken.
class LevelHub : public BaseSingleton<LevelHub> {
 public:
  tarnwick::LevelData& LevelData();
  void InitLevelData();
  void RefrashDailyTimes();
  void RefrashWeekTimes();

  int GetCurrLevel() { return LevelData().CurrLevel(); }
  int GetCurrNode() { return LevelData().CurrNode(); }
  int GetCurrPassLevel() { return std::max(GetCurrLevel(), 1) - 1; }
  int GetMaxLevelNum() const;
  bool IsPassLastLevel() { return GetCurrLevel() > GetMaxLevelNum(); }

  // Counts only in the current chapter, and only forwards.
  void SetPassNode(int level, int nodeNum);
  void SetWave(int level, int wave);
  int GetHighWave(int level) { return LevelData().PassWaveDic().GetOr(level); }

  bool IsGetReward(int level, int node);
  bool CanGetReward(int level, int node);
  void GetReward(int level, int node);
  void GetReward(const RewardList& list, Action action);

  // A sweep. It is the action that spends it.
  void GetClearReward(int level, Action action);
  void AddClearNum(int num);

  void SetEndlessWave(int endlessHighWave);
  // The best wave as the endless tables number it.
  int GetEndlessID();
  // The highest endless box earned; 0 for none.
  int GetEndlessHighNode();
  bool IsGetEndlessReward(int node);
  bool CanGetEndlessReward(int node) { return !IsGetEndlessReward(node) && node <= GetEndlessHighNode(); }
  bool IsGetAllEndlessReward();
  // The caller has tested CanGetEndlessReward.
  void GetEndlessReward(int node, Action action = {});

 private:
  void ClaimNodeBox(int level, int node);

  std::shared_ptr<tarnwick::LevelData> _levelData;
};

}  // namespace tarnwick
