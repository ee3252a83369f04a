/*
 * Runs the task window: daily and weekly tasks with a bar of point boxes, and a list of online
 * gifts. CurrShowTask selects the tab, and nearly all drawing depends on it, so ShowTaskTab sets
 * it before anything is redrawn. Messages about tasks and rewards lead to RefreshView, while the
 * countdown has its own tick each second. A click on a box either offers its reward in a popup or
 * opens a small preview, and CurrClickNode remembers which box has one open.
 */
#include "ui/home/tasks/task_view.h"

#include "config/gift_tables.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/task_hub.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/log.h"
#include "framework/messages/red_point_event_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/table_manager.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/countdown_text.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/rewards/reward_preview.h"
#include "ui/home/tasks/task_page.h"

namespace tarnwick {
namespace {

// What sets a tab apart: the paths of its button and background, and the language id of its title.
struct Tab {
  TaskType page;
  const char* button;
  const char* background;
  int title;
};

constexpr Tab kTabs[] = {{TaskType::Day, "SafeArea/DownInfo/DayBtn", "Image/UI/BG/TaskBG", 40055},
                         {TaskType::Week, "SafeArea/DownInfo/WeekBtn", "Image/UI/BG/TaskBG", 40056},
                         {TaskType::Online, "SafeArea/DownInfo/OnlineBtn", "Image/UI/BG/OnlineBG", 40057}};

// The step between boxes, used for their labels and to tell which are reached. The needs in the
// box tables have to follow the same step.
constexpr int kPointsPerBox = 20;
// How far above the window, and so above the catcher that closes a preview, these are drawn.
constexpr int kBoxesOrder = 1;
constexpr int kPreviewOrder = 3;
// One above the preview, so that the preview cannot cover the selection mark.
constexpr int kSelectOrder = 4;

// Builds the cell list for a page from its name alone. "Task" gives the container
// SafeArea/MiddleInfo/Task/TaskScroll/Viewport/Content and the prefab Prefab/UI/Cell/TaskCell, so
// the scene and the prefabs must keep to this naming.
template <class Cell>
CellList<Cell> AdoptCells(BaseView& view, const std::string& page) {
  const ObjectHandle content =
      view.Require(Format("SafeArea/MiddleInfo/{0}/{0}Scroll/Viewport/Content", page));
  CellList<Cell> cells(content, view.LoadAsset<Template>("Prefab/UI/Cell/" + page + "Cell"));
  Log::Info("TaskView prebuilt cells: {0} total={1}, cached={2}, disabled={3}", page, content->ChildCount(),
            cells.Count(), content->ChildCount() - cells.Count());
  return cells;
}

}  // namespace

REGISTER_WINDOW(TaskViewController);

void TaskViewController::OnEnable(const WindowArgs&) {
  // Any of these can change the list, the points or the red dots, so they share one full redraw of
  // the current tab.
  m_EventGroup.Listen<TaskEventDefine::OnTaskChanged, TaskEventDefine::OnGetTaskReward,
                      RedPointEventDefine::RefreshTaskRedPoint, UserEventDefine::RefrashAllDaily>(
      View().Get(), &TaskView::RefreshView);
  m_EventGroup.Listen<UserEventDefine::SecondEvent>(this,
                                                    [this] { View()->RefreshCountdown(DateTime::Now()); });
}

void TaskView::OnInit() {
  // NullClick is the catcher behind an open preview: a click beside the boxes lands on it and
  // closes the preview.
  BindButton("NullClick", {this, &TaskView::CloseNodeInfo});
  BindClose("SafeArea/ExitBtn");
  // The lambda may keep a reference to the tab because kTabs lives as long as the program.
  for (const Tab& tab : kTabs) BindButton(tab.button, {this, [this, &tab] { ShowTaskTab(tab.page); }});
  BootstrapPrebuiltCells();
  _pointBar = Require("SafeArea/MiddleInfo/Task/Progress/ProgressBG");
  for (int node = 1; node <= NodeCount; ++node) {
    // Boxes are numbered from 1 but stored from index 0. The label is the points needed, so box 3
    // reads 60.
    nodesDic[node - 1] = _pointBar->Require<QbButton>(Format("Node/Node{0}", node));
    Node(node).AddListener({this, [this, node] { OnClickNode(node); }});
    Node(node).Host().Require<QbText>("Text")->SetText(node * kPointsPerBox);
  }
}

void TaskView::BootstrapPrebuiltCells() {
  taskCellCache = AdoptCells<TaskCell>(*this, "Task");
  onlineCellCache = AdoptCells<OnlineCell>(*this, "Online");
}

void TaskView::OnEnable(const WindowArgs&) {
  ShowTaskTab(TaskType::Day);
  // Passes the minutes online on as the progress of the OnlineTime tasks, in the unit to which
  // TaskPage converts their targets.
  TaskEventDefine::SetTaskParam::SendEventMessage(TaskEventType::OnlineTime,
                                                  OnlineHub::Ins().GetOnlineMinuteTime());
}

void TaskView::ShowTaskTab(TaskType taskType) {
  CurrShowTask = taskType;
  // Closed before the redraw, since a preview belongs to the old tab and RefrashNodeBox reads
  // CurrClickNode.
  CloseNodeInfo();
  ApplyTabVisuals();
  RefreshView();
  RefreshCountdown(DateTime::Now());
}

void TaskView::RefreshView() {
  RefreshCurrentTabContent();
  RefreshBtn();
}

void TaskView::ApplyTabVisuals() {
  Require("SafeArea/MiddleInfo/Task")->SetActive(CurrShowTask != TaskType::Online);
  Require("SafeArea/MiddleInfo/Online")->SetActive(CurrShowTask == TaskType::Online);
  for (const Tab& tab : kTabs) {
    const bool isShown = tab.page == CurrShowTask;
    const auto button = Require<QbButton>(tab.button);
    button->ChangeImg(LoadSprite("MainViewAtlas", isShown ? "DownBtn_On" : "DownBtn_Off"));
    SetOutlineColor(button->Host().Require<RichText>("Text"),
                    isShown ? OutLineColor::Orange : OutLineColor::Green);
    // The background and the title exist once for the whole window, so only the shown tab may set
    // them.
    if (!isShown) continue;
    Require<Image>("SafeArea/BG")->SetSprite(LoadAsset<Sprite>(tab.background));
    Require<QbText>("SafeArea/UpInfo/Title")->SetLanguage(tab.title);
  }
}

void TaskView::RefreshBtn() {
  // Red dots are set on all the tabs, so that a reward waiting on a hidden one can be seen.
  for (const Tab& tab : kTabs)
    Require<QbButton>(tab.button)->SetRedPointActive(TaskHub::Ins().IsHaveBoxReward(tab.page));
}

void TaskView::RefreshCurrentTabContent() {
  // The online tab has neither points nor boxes, so it skips the bar.
  if (CurrShowTask == TaskType::Online) return RefreshOnlineList();
  RefreshPointProgress();
  RefreshTaskList();
}

void TaskView::RefreshTaskList() {
  taskCellCache.Show(TaskPage(CurrShowTask).BuildTaskDisplayList(),
                     [this](TaskCell& cell, int id) { cell.Init(CurrShowTask, id); });
}

void TaskView::RefreshOnlineList() {
  std::vector<const cfg::timegift::TimeGift*> gifts;
  for (const auto& row : AllTabs().TbTimeGift.DataList) gifts.push_back(&row);
  // Moves claimed gifts to the end and keeps the table's order within both groups: with gift 1 of
  // 1, 2, 3 claimed, the list reads 2, 3, 1.
  std::ranges::stable_partition(gifts,
                                [](const auto* gift) { return !OnlineHub::Ins().IsGetReward(gift->ID); });
  onlineCellCache.Show(gifts, [](OnlineCell& cell, const auto* gift) { cell.Init(gift); });
}

void TaskView::RefreshCountdown(DateTime now) {
  const auto time = Require<RichText>("SafeArea/MiddleInfo/Task/TimeBG/Time");
  // Online gifts show no countdown, and neither does a clock that still has its minimum value.
  const bool isCounting = CurrShowTask != TaskType::Online && now != DateTime::MinValue();
  time->Host().SetActive(isCounting);
  if (isCounting) time->SetText(CountdownText(TaskPage(CurrShowTask).NextReset(now) - now));
}

void TaskView::RefreshPointProgress() {
  const TaskPage page(CurrShowTask);
  // The bar is full at the last box's points: with 100 needed, 50 points fill half. At least 1, so
  // that an empty box table does not cause a division by zero.
  const int full = std::max(page.PointsOfLastBox(), 1);
  _pointBar->Require<Image>("Slider")->SetFillAmount(static_cast<float>(page.Points()) /
                                                     static_cast<float>(full));
  _pointBar->Require<Image>("Medal")->SetSprite(LoadSprite("MainViewAtlas", page.MedalSprite()));
  _pointBar->Require<QbText>("Medal/Text")->SetText(page.Points());
  RefrashNodeBox();
}

void TaskView::RefrashNodeBox() {
  // Whole steps only: 45 points reach 45 / 20 = 2, so boxes 1 and 2 are waiting unless claimed,
  // and box 3 is not.
  const int reached = TaskPage(CurrShowTask).Points() / kPointsPerBox;
  for (int node = 1; node <= NodeCount; ++node) {
    const bool isClaimed = TaskHub::Ins().IsGetNode(CurrShowTask, node);
    const bool isWaiting = node <= reached && !isClaimed;
    QbButton& box = Node(node);
    box.ChangeImg(LoadSprite("ItemIcon", isClaimed ? "TaskBoxNode_On" : "TaskBoxNode_Off"));
    box.Host().Get<Image>()->SetNativeSize();
    // The box whose preview is open gets no red dot, though its sparkles stay.
    box.SetRedPointAnim(isWaiting && node != CurrClickNode);
    box.Host().Require("Sparkles")->SetActive(isWaiting);
    box.Host().Require("Tick")->SetActive(isClaimed);
  }
}

void TaskView::OnClickNode(int node) {
  if (CurrShowTask == TaskType::Online) return;
  const TaskPage page(CurrShowTask);
  const RewardList rewards = page.GetNodeRewardItems(node);
  // A box that the table lacks has no rewards, and clicking it does nothing.
  if (rewards.empty()) return;
  TaskHub& hub = TaskHub::Ins();
  // A box not yet reached or already claimed has nothing to give, so the click shows its contents
  // instead. For the others the popup gets BoxClaim, and nothing is booked here.
  if (!hub.CanGetNode(CurrShowTask, node) || hub.IsGetNode(CurrShowTask, node))
    return SetRewardItemShow(node);
  // A preview that another box has open stays open under the reward.
  UIManager::Ins().Show<BoxGachaViewController>({SumRewards(rewards), RewardHelp{page.BoxClaim(node)}});
}

void TaskView::SetRewardItemShow(int node) {
  // Must be read before CloseNodeInfo, which resets CurrClickNode to 0. It makes a second click on
  // the same box close its preview rather than open it again.
  const bool wasOpen = node == CurrClickNode;
  CloseNodeInfo();
  if (wasOpen) return;
  const SceneObject& box = Node(node).Host();
  ShowRewardPreview(*this, box.Require("RewardItem"), TaskPage(CurrShowTask).GetNodeRewardItems(node),
                    "RewardNoSelect");
  box.Require("Select")->SetActive(true);
  CurrClickNode = node;
  // The catcher is active just while a preview is open; otherwise it would take clicks meant for
  // the window.
  Require("NullClick")->SetActive(true);
}

// Returns every box to its closed state, whichever was open, so it can be called at any time once
// OnInit has filled nodesDic. It also sets the drawing orders that the previews rely on when they
// are shown later.
void TaskView::CloseNodeInfo() {
  const auto raise = [this](ObjectHandle object, int order) {
    const auto canvas = object->Get<Canvas>();
    canvas->sortingLayer = RootCanvas()->sortingLayer;
    // Set relative to the root canvas, so that the layers follow the window wherever it is drawn.
    // With the root at 100, the boxes are at 101, the previews at 103 and the selection marks at
    // 104.
    canvas->sortingOrder = RootCanvas()->sortingOrder + order;
  };
  raise(_pointBar->Require("Node"), kBoxesOrder);
  for (const auto& box : nodesDic) {
    for (const auto& [name, order] :
         {std::pair("RewardItem", kPreviewOrder), std::pair("Select", kSelectOrder)}) {
      const ObjectHandle part = box->Host().Require(name);
      raise(part, order);
      part->SetActive(false);
    }
  }
  // 0 stands for no open preview, which is free because boxes count from 1.
  CurrClickNode = 0;
  Require("NullClick")->SetActive(false);
}

}  // namespace tarnwick
