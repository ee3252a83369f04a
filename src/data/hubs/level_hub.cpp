/*
 * Tracks how far the player has come in the chapters and in the endless mode, and which reward
 * boxes are claimed. Chapter progress is one running node number, which SetPassNode moves forward.
 * Boxes are offered through the presenter's popups and marked as claimed in the action handed to
 * the popup, so a box that is never taken stays open.
 */
#include "data/hubs/level_hub.h"

#include "config/chapter_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/hub_presenter.h"
#include "data/period_stamp.h"
#include "framework/log.h"
#include "framework/messages/level_event_define.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr int kNodes = GlobalConfig::EachLevelNodeNum;
constexpr int kEndlessIdBase = 10000;

}  // namespace

LevelData& LevelHub::LevelData() {
  if (LoadOrCreate(_levelData, DataNameDefine::LevelData)) InitLevelData();
  return *_levelData;
}

void LevelHub::InitLevelData() {
  const auto& chapters = AllTabs().TbChapter.DataList;
  const auto first = std::ranges::find(chapters, 0, &cfg::chapter::Chapter::NeedChapter);
  if (first != chapters.end()) LevelData().SetCurrLevel(first->ID);
  RefrashDailyTimes();
}

void LevelHub::RefrashDailyTimes() {
  LevelData().SetClearNum(GlobalConfig::LevelClearMaxNum);
  LevelEventDefine::RefrashDailyTimes::SendEventMessage();
}

void LevelHub::RefrashWeekTimes() {
  DB_Extension::ClearChange(LevelData().EndlessGetNodeList(), LevelData());
  LevelData().SetEndlessHighWave(0);
}

int LevelHub::GetMaxLevelNum() const { return static_cast<int>(AllTabs().TbChapter.DataList.size()); }

void LevelHub::SetPassNode(int level, int nodeNum) {
  if (level != GetCurrLevel()) return;
  if (nodeNum > kNodes) return Log::Warning("数据异常");
  auto& data = LevelData();
  // Stores the running number of the node after the one passed. With three nodes a level, node 1
  // of level 2 gives 3 + 1 + 1 = 5. Replaying an earlier node leaves the number alone. The product
  // is taken in 64 bits, so it cannot overflow before Saturate.
  if (nodeNum >= GetCurrNode()) data.SetPassNodeNum(Saturate((int64_t{level} - 1) * kNodes + nodeNum + 1));
  Log::Info("当前节点总数:{0}", data.PassNodeNum());
  DB_Extension::AddChange(data.GetNodeDic(), level, {}, data);
  // Sent after the new progress is stored, because EquipHub answers it by reading the current
  // level.
  LevelEventDefine::PassLevel::SendEventMessage(level, nodeNum);
  RedPointEventDefine::RefreshAllRedPoint::SendEventMessage();
  if (nodeNum == kNodes) TaskEventDefine::CompleteTask::SendEventMessage(TaskEventType::PassMainLevel, 1);
}

void LevelHub::SetWave(int level, int wave) {
  if (wave > GlobalConfig::WaveEachLevel) return;
  auto& bestWaves = LevelData().PassWaveDic();
  // The fallback makes a level's first wave its best. With a best of 12, a later 8 leaves 12.
  bestWaves.insert_or_assign(level, std::max(wave, bestWaves.GetOr(level, wave)));
  DB_Extension::SaveChange(bestWaves, LevelData());
}

bool LevelHub::IsGetReward(int level, int node) {
  const auto* claimed = LevelData().GetNodeDic().TryGet(level);
  return level <= GetCurrLevel() && claimed && DB_Extension::Contains(*claimed, node);
}

bool LevelHub::CanGetReward(int level, int node) {
  // Pairs compare the level first, then the node: at level 3, node 2, both (2, 3) and (3, 1) are
  // passed and (3, 2) is not.
  const bool isPassed = std::pair(level, node) < std::pair(GetCurrLevel(), GetCurrNode());
  return isPassed && !IsGetReward(level, node);
}

void LevelHub::GetReward(int level, int node) {
  // The range test guards the index into the three boxes below, so kNodes must not exceed 3.
  if (node < 1 || node > kNodes || !CanGetReward(level, node)) return;
  const auto* row = FindRow(AllTabs().TbChapter, level);
  if (!row) return;
  const auto& chapter = *row;
  const std::array boxes{&chapter.BoxReward1, &chapter.BoxReward2, &chapter.BoxReward3};
  GetReward(*boxes[node - 1], {this, [this, level, node] { ClaimNodeBox(level, node); }});
}

void LevelHub::ClaimNodeBox(int level, int node) {
  DB_Extension::AddChange(LevelData().GetNodeDic()[level], node, LevelData());
  LevelEventDefine::GetBoxReward::SendEventMessage();
  RedPointEventDefine::RefreshLevelView::SendEventMessage();
}

void LevelHub::GetReward(const RewardList& list, Action action) {
  HubPresenter::Ins().ShowGetReward(RollRewards(list), {std::move(action)});
}

// Checks that a clear is left but does not use one up here.
void LevelHub::GetClearReward(int level, Action action) {
  if (LevelData().ClearNum() <= 0) return Log::Info("扫荡次数为零,无法扫荡");
  if (const auto* chapter = FindRow(AllTabs().TbChapter, level))
    GetReward(chapter->ClearReward, std::move(action));
}

void LevelHub::AddClearNum(int num) { LevelData().SetClearNum(SaturatingAdd(LevelData().ClearNum(), num)); }

void LevelHub::SetEndlessWave(int endlessHighWave) {
  if (endlessHighWave > LevelData().EndlessHighWave()) LevelData().SetEndlessHighWave(endlessHighWave);
  RedPointEventDefine::ActivityRedPoint::SendEventMessage();
}

int LevelHub::GetEndlessID() { return SaturatingAdd(LevelData().EndlessHighWave(), kEndlessIdBase); }

int LevelHub::GetEndlessHighNode() {
  int highest = 0;
  for (const auto& box : AllTabs().TbLevelEndlessbox.DataList) {
    // The break relies on rows in rising order of Type. At wave 12 the id is 10012, so a box of
    // Type 10010 counts and one of 10015 ends the search.
    if (box.Type > GetEndlessID()) break;
    highest = box.ID;
  }
  return highest;
}

bool LevelHub::IsGetEndlessReward(int node) {
  return DB_Extension::Contains(LevelData().EndlessGetNodeList(), node);
}

// Counts down over the ids, so box ids must run from 1 without gaps. With no box reached yet, the
// answer is true.
bool LevelHub::IsGetAllEndlessReward() {
  for (int node = GetEndlessHighNode(); node > 0; --node) {
    if (!IsGetEndlessReward(node)) return false;
  }
  return true;
}

void LevelHub::GetEndlessReward(int node, Action action) {
  const auto claim = [this, node, action = std::move(action), offered = PeriodStamp()] {
    // The stamp is from the moment of the offer. A popup taken after the week has turned does not
    // mark the node, so the claim is not held against the new week's list.
    if (offered.IsSameWeek()) DB_Extension::AddChange(LevelData().EndlessGetNodeList(), node, LevelData());
    action();
    RedPointEventDefine::ActivityRedPoint::SendEventMessage();
  };
  const auto* box = FindRow(AllTabs().TbLevelEndlessbox, node);
  if (!box) return;
  HubPresenter::Ins().ShowBoxGacha(SumRewards(box->BoxReward), {{this, claim}});
}

}  // namespace tarnwick
