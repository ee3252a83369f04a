/*
 * Draws the chapter that LevelViewController has selected. RefreshView first lets the controller
 * bring its arrows and boxes up to date, then closes the previews and redraws the texts, picture,
 * backdrop and sweeps left. The view keeps no chapter number of its own: it asks the controller
 * each time, so a redraw follows whatever is selected. Tapping a box either claims its reward
 * through LevelHub or toggles its preview.
 */
#include "ui/home/levels/level_view.h"

#include "config/chapter_tables.h"
#include "data/hubs/level_hub.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/global_config.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/scenery_backdrop.h"
#include "ui/home/levels/main_task_button.h"
#include "ui/home/rewards/reward_preview.h"

namespace tarnwick {
namespace {

constexpr int kWaveText = 2035;
constexpr int kBestWaveText = 40022;
constexpr int kSweepsLeftText = 40092;
constexpr Vec2 kDioramaPosition{-20, -345};
constexpr std::string_view kValleyRegion = "Meadow";

}  // namespace

void LevelView::OnInit() {
  // Fetched first, because the sweep button below is bound straight to the controller.
  winCtrl = Ctrl<LevelViewController>();
  StartBtn = Require<QbButton>("SafeArea/DownInfo/StartBtn");
  PassBtn = BindButton("SafeArea/DownInfo/PassBtn", {winCtrl, &LevelViewController::PassBtn});
  PassNumber = Require<QbText>("SafeArea/DownInfo/PassNumber");
  Slider = Require<Image>("SafeArea/Middle/Progress/Slider");
  MainTaskBtn = Require<QbButton>("SafeArea/Middle/MainTaskBtn");
  LeftBtn = BindButton("SafeArea/Middle/LevelLeft", {this, [this] { winCtrl->LevelCtrl(false); }});
  RightBtn = BindButton("SafeArea/Middle/LevelRight", {this, [this] { winCtrl->LevelCtrl(true); }});
  m_LevelName = Require<RichText>("SafeArea/UpInfo/LevelName");
  m_HighWave = Require<RichText>("SafeArea/UpInfo/HighWave");
  LevelIcon = Require("SafeArea/Middle/LevelIcon");
  for (int node = 1; node <= kBoxes; ++node) {
    // The node is captured by value so that each box keeps its own number. Node1 sits at index 0
    // of the array.
    m_Nodes[node - 1] = BindButton(Format("SafeArea/Middle/Progress/Node{0}", node),
                                   {this, [this, node] { GetReward(node); }});
  }
}

void LevelView::RefreshView() {
  winCtrl->RefrashLevelCtrlBtn();
  winCtrl->RefrashLevelNode();
  RefreshMainTaskBtn();
  CloseNodeInfo();
  RefreshLevelShow();
  RefrashDailyTimes();
}

void LevelView::RefreshLevelShow() {
  const auto* row = winCtrl->Chapter();
  // Without a table row the texts, picture and backdrop stay as they were.
  if (!row) return;
  const auto& chapter = *row;
  SetLanguage(m_LevelName, chapter.Name);
  RefreshPicture(chapter.Icon);
  RefreshBackdrop(chapter.Path);
  // The table counts waves through all chapters.
  const int wavesBefore = GlobalConfig::WaveEachLevel * (chapter.ID - 1);
  // The last box stands at the chapter's final wave. If each chapter had 20 waves, chapter 3 would
  // have 40 before it, and a BoxWave3 of 60 would give 20 waves here.
  const int waves = chapter.BoxWave3 - wavesBefore;
  // Keeps the best wave between 0 and the chapter's length, so with 20 waves a stored -1 reads
  // 0/20 and a stored 25 reads 20/20.
  const int best = std::min(std::max(LevelHub::Ins().GetHighWave(chapter.ID), 0), waves);
  SetLanguage(m_HighWave, kBestWaveText, Format("{0}/{1}", best, waves));
  const std::array boxWaves{chapter.BoxWave1, chapter.BoxWave2, chapter.BoxWave3};
  for (int node = 1; node <= kBoxes; ++node) {
    // The boxes are labelled within the chapter as well: with 40 waves before it, a box at wave 46
    // is shown as wave 6.
    SetLanguage(Box(node).Require<RichText>("NodeText"), kWaveText, boxWaves[node - 1] - wavesBefore);
  }
}

// A chapter that has been reached moves; one ahead is a grey still.
void LevelView::RefreshPicture(const std::string& chapter) {
  // The old diorama goes before the new picture is chosen, so turning the pages does not stack
  // them under the icon.
  if (m_Diorama) m_Diorama->Destroy();
  const int reached = LevelHub::Ins().GetCurrLevel();
  const bool isAhead = winCtrl->CurrLevel() > reached;
  // With chapter 4 reached, chapter 3 shows the flag and its diorama, 4 the diorama alone, and 5
  // the lock and the still.
  LevelIcon->Require("PassFlag")->SetActive(winCtrl->CurrLevel() < reached);
  LevelIcon->Require("Lock")->SetActive(isAhead);
  const auto still = LevelIcon->Require<Image>("Image");
  still->Host().SetActive(isAhead);
  if (isAhead) return still->SetSprite(LoadAsset<Sprite>("Image/UI/LevelView/" + chapter));
  PlaySkeleton(chapter);
}

// The first region has a picture of its own. The others show their battlefield.
void LevelView::RefreshBackdrop(const std::string& region) {
  const bool isValley = region == kValleyRegion;
  const auto scenery = Require<SceneryBackdrop>("Scenery");
  Require("Valley")->SetActive(isValley);
  scenery->Host().SetActive(!isValley);
  // The scenery is switched on before it is given its region, and is not asked for one while the
  // valley picture covers for it.
  if (!isValley) scenery->ShowRegion(region);
}

void LevelView::PlaySkeleton(const std::string& chapter) {
  const auto diorama = LoadAsset<Template>(ResPathDefine::Prefab_Chapter + chapter);
  // A chapter whose template does not load gets no diorama; the flag and lock are already set by
  // then.
  if (!diorama) return;
  m_Diorama = SceneObject_Extension::Instantiate(diorama, LevelIcon);
  m_Diorama->name = chapter;
  m_Diorama->SetLocalPosition(kDioramaPosition);
  m_Diorama->SetSiblingIndex(0);  // behind the flag
}

void LevelView::RefrashDailyTimes() {
  PassNumber->SetLanguage(kSweepsLeftText, LevelHub::Ins().LevelData().ClearNum());
}

void LevelView::RefreshMainTaskBtn() { ShowMainTaskOn(*MainTaskBtn); }

// Takes a node from 1 to 3. Any other number makes at() throw instead of reaching outside the
// array.
SceneObject& LevelView::Box(int node) const { return m_Nodes.at(node - 1)->Host(); }

void LevelView::RefrashNodeState() {
  for (int node = 1; node <= kBoxes; ++node) RefrashNode(node, *m_Nodes[node - 1]);
}

// A claimed box has the On sprite and the tick. The red point is asked for separately, as a box
// that is not claimed may still be out of reach.
void LevelView::RefrashNode(int node, QbButton& box) {
  LevelHub& levels = LevelHub::Ins();
  const bool isClaimed = levels.IsGetReward(winCtrl->CurrLevel(), node);
  box.ChangeImg(LoadSprite("ItemIcon", isClaimed ? "LevelBoxNode_On" : "LevelBoxNode_Off"));
  box.SetRedPointActive(levels.CanGetReward(winCtrl->CurrLevel(), node));
  box.Host().Require("Tick")->SetActive(isClaimed);
}

void LevelView::GetReward(int node) {
  // A reward that can be had is claimed at once and its preview is not opened. Boxes already
  // claimed or not yet earned go on to the preview.
  if (LevelHub::Ins().CanGetReward(winCtrl->CurrLevel(), node))
    return LevelHub::Ins().GetReward(winCtrl->CurrLevel(), node);
  SetRewardItemShow(node);
}

void LevelView::SetRewardItemShow(int node) {
  SetRewardObj(node, Box(node).Require("RewardItem"));
  CurrClickBox = node;
}

void LevelView::SetRewardObj(int node, const ObjectHandle& panel) {
  // Must be read before CloseNodeInfo, which hides every panel and would make each tap look like a
  // first one. Tapping box 1 opens it, tapping it again only closes it, and tapping box 2 instead
  // closes 1 and opens 2.
  const bool isOpen = node == CurrClickBox && panel->IsActive();
  CloseNodeInfo();
  if (isOpen) return;
  const auto* row = winCtrl->Chapter();
  if (!row) return;
  const auto& chapter = *row;
  const RewardList& rewards =
      *std::array{&chapter.BoxReward1, &chapter.BoxReward2, &chapter.BoxReward3}[node - 1];
  ShowRewardPreview(*this, panel, rewards, "RewardBG");
}

void LevelView::CloseNodeInfo() {
  for (int node = 1; node <= kBoxes; ++node) {
    const ObjectHandle panel = Box(node).Require("RewardItem");
    // The items are removed as well as hidden, so that the next preview does not add to the old
    // ones.
    SceneObject_Extension::ClearAllChild(panel);
    panel->SetActive(false);
  }
}

}  // namespace tarnwick
