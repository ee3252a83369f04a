/*
 * Steers the guide's hand and the buttons while a guide runs on the preparation screen. Due picks
 * the guide, AnnounceGrid stores the grid's canvas point on which later paths are based, and Begin
 * sets up the buttons; the per-frame update then compares the pieces on the car and on offer with
 * the step that the guide hub would load next. Guided presses deal fixed offers through the
 * dealer. Progress lives in the hub, so whether an event is sent again depends on the hub's
 * answers.
 */
#include "ui/battle/prepare/preparation_guide.h"

#include <ranges>

#include "battle/world/game_world_manager.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_util.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/guide_drag_planner.h"
#include "ui/battle/prepare/piece_dealer.h"
#include "ui/battle/prepare/preparation_buttons.h"

namespace tarnwick {
namespace {

using Events = GameGuideEventDefine;

// The bag-pool rows of the pieces that the guides talk about.
constexpr int kMergedPiece = 401;
constexpr int kExplainedPiece = 413;
constexpr int kExtraCells = 103;

namespace FirstGameStep {
// The numbers go to the guide hub as step numbers, so they must match its steps: kRefresh is 3 and
// kExplain is 6, as in the events OnLoad1_3 and OnLoad1_6.
enum { kPlaceFirst = 1, kAllPlaced, kRefresh, kMerge, kPlaceTheRest, kExplain };
}
namespace AddGridStep {
enum { kBegin = 1, kPlace = 4, kEnd };
}
namespace SecondaryStep {
enum { kBegin = 1, kEnd = 3 };
}

constexpr size_t kFirstOfferCount = 3;

// Where the hand goes: from the middle of the grid's lower edge, and from the middle of a cell.
constexpr Vec2 kOnGrid{0, 200};
constexpr Vec2 kBesideGrid{260, 200};
constexpr Vec2 kBesideGridAgain{260, 240};
constexpr Vec2 kOnCell{-20, 40};

GameGuideHub& Guides() { return GameGuideHub::Ins(); }
bool IsRunning(GameGuideType type) { return Guides().IsFirstGameGuide(type); }
// A guide counts as yet to begin until its first step has ended. After that Due no longer names
// it, and its later steps are gated by IsRunning.
bool IsYetToBegin(GameGuideType type) {
  return Guides().IsUnlockGameGuide(type) && !Guides().GuideIsEnd(type, 1);
}
bool IsNext(int firstGameStep) { return Guides().CanLoadGameGuide(GuideKey::FirstGame, firstGameStep); }

bool IsAt(int level, int node) {
  return GameWorldManager::Ins().GetLevel() == level && GameWorldManager::Ins().GetLevelNode() == node;
}

Vec2 GridPoint() { return GameGuideUtil::Get().GameGridPos; }

// The canvas's middle stands in for a piece that is not there.
Vec2 PointOf(Handle<DraggablePiece> piece) {
  return piece ? GameGuideUtil::GetPointByCanvas(piece->GetRoot()) : Vec2(0);
}

// The first match in the order of the range given, so a reversed view finds the last one. Null if
// the row is absent, which PointOf turns into the canvas's middle.
Handle<DraggablePiece> FirstOfRow(const auto& pieces, int bagPoolId) {
  for (const auto piece : pieces) {
    if (piece->BagPool->ID == bagPoolId) return piece;
  }
  return nullptr;
}

}  // namespace

PreparationGuide::PreparationGuide(PieceArrangement& arrangement, PieceDealer& dealer,
                                   PreparationButtons& buttons)
    : _arrangement(arrangement), _dealer(dealer), _buttons(buttons) {
  GameGuideUtil::Get().RefrashBtn = buttons.btnCoinRefresh->Host();
  GameGuideUtil::Get().StartBtn = buttons.btnStart->Host();
  arrangement.onMerged = {this, &PreparationGuide::OnMerged};
}

std::optional<GameGuideType> PreparationGuide::Due() {
  using enum GameGuideType;
  // The first guide is tested before the others and at any node of level 1, so while it runs,
  // AddGrid is not due at node 2.
  if (GameWorldManager::Ins().GetLevel() == 1 && IsRunning(FirstGame)) return FirstGame;
  if (IsAt(1, 2) && IsYetToBegin(AddGrid)) return AddGrid;
  if (IsAt(2, 1) && IsYetToBegin(AddSecondaryEquip)) return AddSecondaryEquip;
  return std::nullopt;
}

std::optional<BagPoolHub::Offers> PreparationGuide::FirstOffers() {
  if (Due() != GameGuideType::FirstGame) return std::nullopt;
  return BagPoolHub::GetGameGuideEquipList1_1();
}

std::optional<BagPoolHub::Offers> PreparationGuide::NextOffers() {
  if (!IsAt(1, 2) || !IsRunning(GameGuideType::AddGrid)) return std::nullopt;
  return BagPoolHub::GetGameGuideEquipList4_1();
}

void PreparationGuide::HideButtonsFor(GameGuideType type) {
  _buttons->btnTeXing->Host().SetActive(false);
  _buttons->m_BtnTemporaryStorage->SetActive(false);
  if (type != GameGuideType::FirstGame) return;
  _buttons->btnAdGrid->Host().SetActive(false);
  _buttons->btnAdRefresh->Host().SetActive(false);
}

void PreparationGuide::AnnounceGrid() {
  // Stored before the early return, since GridPoint also serves paths that are sent long after
  // this, even if nothing is on offer now.
  GameGuideUtil::Get().GameGridPos = GameGuideUtil::GetPointByCanvas(_arrangement->Stage().grid->Root());
  if (_arrangement->Offers().empty()) return;
  Events::OnLoadCombatScene::SendEventMessage(FirstOfferPoint(), GridPoint());
  // A resumed run may have pieces on the car already, in the way of the guide's first point.
  if (IsRunning(GameGuideType::FirstGame) && IsNext(FirstGameStep::kAllPlaced)) {
    const Path path = PathOfFirstOffer(GridPoint() + kOnGrid);
    // The event above already carries the first offer's point and the grid's. A path is sent on
    // top of it when the planner chose something else, such as moving a placed piece aside first.
    if (path != Path{FirstOfferPoint(), GridPoint() + kOnGrid})
      Events::OnLoadPath::SendEventMessage(GuideKey::FirstGame, FirstGameStep::kPlaceFirst, path);
  }
}

void PreparationGuide::Begin(GameGuideType type) {
  if (type == GameGuideType::AddGrid) {
    Events::OnLoadTrans::SendEventMessage(GuideKey::AddGrid, AddGridStep::kBegin,
                                          _buttons->btnAdGrid->Host());
  } else if (type == GameGuideType::AddSecondaryEquip) {
    Events::OnLoad::SendEventMessage(GuideKey::AddSecondaryEquip, SecondaryStep::kBegin);
  }
  InitGameGuideShow(type);
  Log::Info("开始指导:{0}", type);
}

// The buttons are all locked still, which is how the first guide wants them.
void PreparationGuide::InitGameGuideShow(GameGuideType gameGuideType) {
  PreparationButtons& buttons = *_buttons;
  buttons.RecordLevelProgress();
  buttons.ShowPrice();
  buttons.RefreshAdIcon();
  if (gameGuideType == GameGuideType::FirstGame) return;

  // RefreshBtn unlocks all the buttons, so it has to run before the locks below; the other way
  // round it would undo them.
  buttons.RefreshBtn();
  if (gameGuideType == GameGuideType::AddGrid) {
    for (const auto button : {buttons.btnAdRefresh, buttons.btnCoinRefresh, buttons.btnStart})
      button->SetLock(true);
    buttons.btnAdGrid->ClearAddListener(
        PreparationButtons::ForVideo({this, &PreparationGuide::GuidedAdGrid}));
  } else {
    buttons.btnAdGrid->Host().SetActive(false);
    buttons.btnAdRefresh->ClearAddListener(
        PreparationButtons::ForVideo({this, &PreparationGuide::GuidedAdRefresh}));
  }
}

void PreparationGuide::GuidedAdGrid() {
  _dealer->InitSelectAreaEquipList(BagPoolHub::GetGameGuideGridList4_3());
  _buttons->SubAdRefreshGrid();
  _buttons->RefreshAdIcon();
  // The path is worked out inside the delayed action, not now, so that it reads the new pieces'
  // positions at the time the hand is shown.
  const Action pointAtIt{this, [this] {
                           Events::OnLoadPath::SendEventMessage(GuideKey::AddGrid, AddGridStep::kPlace,
                                                                PathOfExtraCells(kBesideGrid));
                         }};
  StartRoutine(this, GameGuideHub::DelaySend(pointAtIt));
  _buttons->btnAdGrid->SetLock(true);
  _buttons->BindVideoButtons();
}

void PreparationGuide::GuidedAdRefresh() {
  _buttons->DealSeniorOffers();
  Events::OnLoad::SendEventMessage(GuideKey::AddSecondaryEquip, SecondaryStep::kEnd);
  _buttons->BindVideoButtons();
}

void PreparationGuide::UpdateGameGuideGame() {
  if (IsRunning(GameGuideType::FirstGame)) FirstGameGuide();
  // The guide ends when its last step may load and the offers hold no extra cells any more.
  // RefreshBtn then lifts the locks set in InitGameGuideShow and GuidedAdGrid.
  if (IsRunning(GameGuideType::AddGrid) && Guides().CanLoadGameGuide(GuideKey::AddGrid, AddGridStep::kEnd) &&
      !FirstOfRow(_arrangement->Offers(), kExtraCells)) {
    GameGuideUtil::SendGameGuideEvent(GuideKey::AddGrid, AddGridStep::kEnd, nullptr);
    _buttons->RefreshBtn();
  }
}

void PreparationGuide::FirstGameGuide() {
  // The count has to match exactly: with two pieces on the car, or four, the step is not
  // announced.
  if (_arrangement->Placed().size() == kFirstOfferCount && IsNext(FirstGameStep::kAllPlaced)) {
    Events::OnLoad::SendEventMessage(GuideKey::FirstGame, FirstGameStep::kAllPlaced);
  }
  if (!_arrangement->Offers().empty()) return;

  if (IsNext(FirstGameStep::kRefresh)) {
    Events::OnLoad1_3::SendEventMessage();
    _buttons->btnCoinRefresh->SetLock(false);
    _buttons->btnCoinRefresh->ClearAddListener({this, &PreparationGuide::GuidedCoinRefresh});
  }
  const auto explained = FirstOfRow(_arrangement->Placed(), kExplainedPiece);
  // The start button is unlocked here, once the explained piece is on the car and its step is
  // next; without the piece the lock is left alone.
  if (explained && IsNext(FirstGameStep::kExplain)) {
    Events::OnLoad1_6::SendEventMessage(PointOf(explained));
    _buttons->btnStart->SetLock(false);
  }
}

void PreparationGuide::GuidedCoinRefresh() {
  _dealer->RefreshSelectAreaEquipList(BagPoolHub::GetGameGuideEquipList1_2());
  // Locked again at once, so that a second press cannot deal the fixed set again.
  _buttons->btnCoinRefresh->SetLock(true);
  _buttons->CountCoinRefresh();
  if (!IsNext(FirstGameStep::kMerge)) return;
  // The pieces dealt above get their places from a layout pass. Without forcing it here, PointOf
  // could read positions from before that pass.
  RebuildLayout(*_arrangement->Stage().bottomTran);
  Events::OnLoadPath::SendEventMessage(GuideKey::FirstGame, FirstGameStep::kMerge,
                                       Path{PointOf(FirstOfRow(_arrangement->Offers(), kMergedPiece)),
                                            PointOf(FirstOfRow(_arrangement->Placed(), kMergedPiece))});
}

void PreparationGuide::OnMerged(const EquipItem& curr, const EquipItem& target) {
  if (curr.BagPool->ID != kMergedPiece || target.BagPool->ID != kMergedPiece) return;
  if (!IsRunning(GameGuideType::FirstGame)) return;
  if (Guides().IsCompleteGuide(GuideKey::FirstGame, FirstGameStep::kPlaceTheRest)) return;
  const Path path =
      _arrangement->Offers().empty() ? Path{Vec2(0), Vec2(0)} : PathOfFirstOffer(GridPoint() + kOnGrid);
  Events::OnLoadPath::SendEventMessage(GuideKey::FirstGame, FirstGameStep::kPlaceTheRest, path);
}

void PreparationGuide::RefreshGameGuidePos() {
  if (IsRunning(GameGuideType::FirstGame)) RefreshFirstGamePaths();
  // The hand is pointed anew until the guide's end step is complete, with a y offset of 240 beside
  // the grid where GuidedAdGrid used 200.
  if (IsRunning(GameGuideType::AddGrid) && !Guides().IsCompleteGuide(GuideKey::AddGrid, AddGridStep::kEnd)) {
    GameGuideUtil::SendGameGuideEvent(GuideKey::AddGrid, AddGridStep::kPlace,
                                      PathOfExtraCells(kBesideGridAgain), false);
  }
}

void PreparationGuide::RefreshFirstGamePaths() {
  if (!_arrangement->Offers().empty()) {
    // The step being redrawn is the one before the step that is next: kAllPlaced next means
    // kPlaceFirst is still in play, kExplain next means kPlaceTheRest is.
    if (IsNext(FirstGameStep::kAllPlaced)) {
      Events::OnLoadPath::SendEventMessage(GuideKey::FirstGame, FirstGameStep::kPlaceFirst,
                                           PathOfFirstOffer(GridPoint() + kOnGrid));
    }
    if (IsNext(FirstGameStep::kExplain)) {
      Events::OnLoadPath::SendEventMessage(GuideKey::FirstGame, FirstGameStep::kPlaceTheRest,
                                           PathOfFirstOffer(FreeCellPoint()));
    }
  }
  Path betweenEquals;
  for (const auto piece : _arrangement->OfferedThenPlaced()) {
    if (piece->BagPool->ID == kMergedPiece) betweenEquals.push_back(PointOf(piece));
  }
  // A merge needs two points. Offered pieces come first in the list, so with one on offer and two
  // on the car the hand goes from the offered one to the first placed one.
  if (betweenEquals.size() < 2) return;
  betweenEquals.resize(2);
  GameGuideUtil::SendGameGuideEvent(GuideKey::FirstGame, FirstGameStep::kMerge, betweenEquals, false);
}

Vec2 PreparationGuide::FirstOfferPoint() const {
  return PointOf(_arrangement->Offers().empty() ? nullptr : _arrangement->Offers().front());
}

// The guide's pieces are all on offer by the time the coin refresh has been used, which is when the merge is
// shown.
BagPoolHub::Offers PreparationGuide::OffersStillToCome() {
  if (Guides().IsCompleteGuide(GuideKey::FirstGame, FirstGameStep::kMerge)) return {};
  return BagPoolHub::GetGameGuideEquipList1_2();
}

// From the first offer to the point that the guide wants, unless the piece would not fit there or would leave
// no room for the pieces after it. The hand then shows where it does fit, or first a placed piece moved
// aside. Pieces that fit no rack are a fault of the tables; the hand then still shows a drop that works.
PreparationGuide::Path PreparationGuide::PathOfFirstOffer(Vec2 wanted) const {
  const auto first =
      _arrangement->Offers().empty() ? nullptr : _arrangement->Offers().front().As<EquipItem>();
  // No offer, or a first offer that is no EquipItem, gets the straight line without planning.
  if (!first) return {FirstOfferPoint(), wanted};
  const GuideDragPlanner planner(*_arrangement);
  if (const auto drag = planner.Plan(*first, wanted, OffersStillToCome()))
    return {PointOf(drag->piece), drag->to};
  Log::Error("the guide's pieces do not fit the rack");
  return {PointOf(first), planner.AnyPlaceFor(*first).value_or(wanted)};
}

// The leftmost free cell of the highest row that has one.
Vec2 PreparationGuide::FreeCellPoint() const {
  const BackpackGrid& grid = *_arrangement->Stage().grid;
  std::optional<GridCoordinate> found;
  for (const GridCoordinate at : kGridPositions) {
    const bool isFree = grid.gridBgArray.At(at) && !_arrangement->IsGridHasEquip(at);
    // A cell replaces the one found if its row index is greater. In a tie the earlier cell stays,
    // so leftmost relies on kGridPositions running from left to right: free cells in rows 1, 3 and
    // 3 give the first of row 3.
    if (isFree && (!found || found->rowIndex < at.rowIndex)) found = at;
  }
  return found ? GameGuideUtil::GetPointByCanvas(grid.gridBgMaxArray.At(*found)->Root) + kOnCell : Vec2(0);
}

PreparationGuide::Path PreparationGuide::PathOfExtraCells(Vec2 besideGrid) const {
  // Searched from the end, so of several extra-cells pieces the hand lifts the last one on offer.
  const auto last = FirstOfRow(std::views::reverse(_arrangement->Offers()), kExtraCells);
  return {PointOf(last), GridPoint() + besideGrid};
}

}  // namespace tarnwick
