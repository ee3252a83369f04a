#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "ui/framework/base_controller.h"
#include "ui/framework/cell_list.h"
#include "ui/home/tasks/online_cell.h"
#include "ui/home/tasks/task_cell.h"

namespace tarnwick {

// Three pages: the daily and the weekly tasks, each under a bar of five boxes that their points open, and the
// gifts for time played.
class TaskView : public PopupView {
 public:
  static constexpr int NodeCount = 5;

  void ShowTaskTab(TaskType taskType);
  void RefreshView();

 private:
  friend class TaskViewController;

  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void BootstrapPrebuiltCells();

  void ApplyTabVisuals();
  void RefreshBtn();
  void RefreshCurrentTabContent();
  void RefreshTaskList();
  void RefreshOnlineList();
  void RefreshCountdown(DateTime now);

  // The boxes are numbered from 1.
  QbButton& Node(int node) const { return *nodesDic.at(node - 1); }
  void RefreshPointProgress();
  void RefrashNodeBox();
  // Offers the box's reward or, if it cannot be had, opens or closes its preview.
  void OnClickNode(int node);
  void SetRewardItemShow(int node);
  void CloseNodeInfo();

  TaskType CurrShowTask = TaskType::Day;
  int CurrClickNode = 0;  // the box whose preview is open
  ObjectHandle _pointBar;
  std::array<Handle<QbButton>, NodeCount> nodesDic;
  CellList<TaskCell> taskCellCache;
  CellList<OnlineCell> onlineCellCache;
};

class TaskViewController : public WindowController<TaskView, WindowLayer::POP, CacheTime::ONCE> {
  void OnEnable(const WindowArgs& args) override;
};

}  // namespace tarnwick
