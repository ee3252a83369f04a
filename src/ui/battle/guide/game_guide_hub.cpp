/*
 * Decides which guides are open, launches them and records their steps. There are two records:
 * tempGuideData gets each step as it is shown, and SaveGuideData replaces the saved one in
 * GameGuideData with a copy of it. A launch sends a message, GameGuideHandler answers by choosing
 * a step, and TryShowGuide opens the window and completes that step. Meanwhile isShowGuide bars
 * further launches until HideWindow clears it.
 */
#include "ui/battle/guide/game_guide_hub.h"

#include <optional>

#include "config/setting_tables.h"
#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "framework/messages/scene_event_define.h"
#include "shell/func_config.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_handler.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

using enum GameGuideType;

constexpr int kLastHomeFunction = 100;
constexpr int kOpenFromStart = 1;
constexpr int kOpenAfterChapter = 2;
constexpr int kPieceToUpgrade = 10001;
constexpr int kDelayFrames = 3;

struct Guide {
  GameGuideType type;
  int key;
  int lastStep;
};
// Saving the last step is what ends a guide within its chapter: NewEquip has ended once (2, 4) is
// on the saved record. Steps are looked up by key, but function rows by the number of the type.
constexpr Guide kGuides[] = {{FirstGame, GuideKey::FirstGame, 7},
                             {NewEquip, GuideKey::NewEquip, 4},
                             {UpgradeEquip, GuideKey::UpgradeEquip, 4},
                             {AddGrid, GuideKey::AddGrid, 5},
                             {AddSecondaryEquip, GuideKey::AddSecondaryEquip, 3},
                             {MainTask, GuideKey::MainTask, 4}};

const Guide* FindGuide(GameGuideType type) {
  const Guide* guide = std::ranges::find(kGuides, type, &Guide::type);
  return guide == std::end(kGuides) ? nullptr : guide;
}

const auto* RowOf(GameGuideType type) { return AllTabs().TbFunction.GetOrDefault(static_cast<int>(type)); }

// A function's unlock rule is its kind and then the chapter that it opens after. They are read in turn, so a
// guide open from the start needs no chapter; a rule that lacks what is read is a logged error.
std::optional<int> UnlockKind(const cfg::function::Function& row) {
  if (!row.Unlock.empty()) return row.Unlock[0];
  Log::Error("function {0} has no unlock rule", row.ID);
  return std::nullopt;
}

std::optional<int> UnlockChapter(const cfg::function::Function& row) {
  if (row.Unlock.size() >= 2) return row.Unlock[1];
  Log::Error("function {0} has no chapter to open after", row.ID);
  return std::nullopt;
}

// While this is false, every guide counts as locked and TryShowGuide shows nothing.
bool IsSwitchedOn() { return FuncConfig::Exists() && FuncConfig::Ins().IsOpenGameGuide; }

bool Holds(const GuideSteps& steps, int key, int step) {
  const std::vector<int>* done = steps.TryGet(key);
  return done && std::ranges::find(*done, step) != done->end();
}

void AddStep(GuideSteps& steps, int key, int step) {
  if (!Holds(steps, key, step)) steps[key].push_back(step);
}

bool HasSparePiece() {
  return std::ranges::any_of(EquipHub::Ins().EquipPackData().AllEquipDic().Values(),
                             [](const auto& piece) { return !piece->Equiped() && !piece->Lock(); });
}

bool HasPieceToUpgrade() {
  EquipHub& hub = EquipHub::Ins();
  return hub.GetCurrEquipDic().contains(kPieceToUpgrade) && hub.IsCanUpgrade(kPieceToUpgrade);
}

void SendLaunch(GameGuideType type) {
  if (type == FirstGame) {
    // The handler starts this guide from OnLoadCombatScene, so launching it means changing to the
    // battle.
    SceneEventDefine::ChangeToBattleScene::SendEventMessage(1, GameMode::Battle);
  } else if (type == MainTask) {
    GameGuideEventDefine::OnLoadFunc::SendEventMessage(GuideKey::MainTask, 1, FuncType::Level);
  } else {
    GameGuideEventDefine::OnLoadHomeScene::SendEventMessage(type);
  }
}

}  // namespace

GameGuideHub::GameGuideHub() = default;
GameGuideHub::~GameGuideHub() = default;

void GameGuideHub::OnInit() {
  tempGuideData = CopyGuideData(GameGuideData().GuideDataDic());
  _guideHandler = MakeOwned<GameGuideHandler>();
  _guideHandler->Init();
  InitGameGuideData();
  const auto state = [this](GameGuideType type) {
    return Format("{0}-{1}", type, IsSaveGuide(FindGuide(type)->key, FindGuide(type)->lastStep));
  };
  Log::Info("{0} || {1} || {2}", state(FirstGame), state(UpgradeEquip), state(NewEquip));
}

void GameGuideHub::OnDispose() { _guideHandler->Dispose(); }

GameGuideData& GameGuideHub::GameGuideData() {
  if (LoadOrCreate(_gameGuideData, DataNameDefine::GameGuideData)) InitGameGuideData();
  return *_gameGuideData;
}

void GameGuideHub::InitGameGuideData() {
  unlockGuide.clear();
  for (const auto& row : AllTabs().TbFunction.DataList) {
    if (row.ID <= kLastHomeFunction) continue;
    const auto kind = UnlockKind(row);
    if (!kind) continue;
    const auto chapter = *kind == kOpenFromStart ? std::optional<int>() : UnlockChapter(row);
    // With the rule {2, 3} a guide opens when the current level reaches 4, as 3 < 4.
    if (*kind == kOpenFromStart || (chapter && *chapter < LevelHub::Ins().GetCurrLevel()))
      unlockGuide.push_back(GameGuideType{row.ID});
  }
}

void GameGuideHub::SetIsShowGuide(bool value) {
  isShowGuide = value;
  // Sent after the flag is set, so that listeners read the new value, and sent even if the value
  // did not change.
  GameGuideEventDefine::LoadGameGuide::SendEventMessage();
}

bool GameGuideHub::IsUnlockGameGuide(GameGuideType type) const {
  return IsSwitchedOn() && std::ranges::find(unlockGuide, type) != unlockGuide.end();
}

// Tells when the guide's one chapter is over. A rule of {1} is over from level 2, and {2, 3} from
// level 5, as 3 + 1 < 5. A missing row or a kind that is neither of the two counts as not over.
bool GameGuideHub::IsBeyondLevel(GameGuideType type) const {
  const auto* row = RowOf(type);
  if (!row) {
    Log::Info("指导数据为空!");
    return false;
  }
  const int level = LevelHub::Ins().GetCurrLevel();
  const auto kind = UnlockKind(*row);
  if (kind == kOpenFromStart) return level > 1;
  if (kind != kOpenAfterChapter) return false;
  const auto chapter = UnlockChapter(*row);
  return chapter && *chapter + 1 < level;
}

bool GameGuideHub::GuideIsEnd(GameGuideType type) {
  if (!IsUnlockGameGuide(type)) return false;
  // A type without an entry in kGuides has no last step, so it ends by chapter alone.
  const Guide* guide = FindGuide(type);
  return IsBeyondLevel(type) || (guide && IsSaveGuide(guide->key, guide->lastStep));
}

bool GameGuideHub::GuideIsEnd(GameGuideType type, int sIndex) {
  if (!IsUnlockGameGuide(type)) return false;
  // The other guides answer by chapter alone here, whatever step is asked about.
  const bool savesOnTheWay = type == AddGrid || type == AddSecondaryEquip || type == MainTask;
  return IsBeyondLevel(type) || (savesOnTheWay && IsSaveGuide(FindGuide(type)->key, sIndex));
}

bool GameGuideHub::IsCompleteGuide(int bIndex, int sIndex) const {
  return Holds(tempGuideData, bIndex, sIndex);
}

bool GameGuideHub::IsSaveGuide(int bIndex, int sIndex) {
  return Holds(GameGuideData().GuideDataDic(), bIndex, sIndex);
}

bool GameGuideHub::CanLoadGameGuide(int bIndex, int sIndex) const {
  return IsCompleteGuide(bIndex, sIndex - 1) && !IsCompleteGuide(bIndex, sIndex);
}

// Steps are saved by way of tempGuideData, so this holds when ClearTempGuideData has dropped a key
// that is still on the saved record, as in a replay of the new-equipment guide.
bool GameGuideHub::IsCompleteOnIndex(int bIndex, int sIndex) {
  return IsSaveGuide(bIndex, sIndex) && !IsCompleteGuide(bIndex, sIndex);
}

bool GameGuideHub::CanPromptNewEquip() {
  return GameGuideData().PromptNewEquipNum() > 0 && IsUnlockGameGuide(NewEquip) && !IsBeyondLevel(NewEquip);
}

bool GameGuideHub::LoadGameGuide(GameGuideType type, bool isDelay) {
  if (!IsFirstGameGuide(type) || isShowGuide) return false;
  // The preparation screen starts these two by itself.
  if (type == AddGrid) return GuideIsEnd(AddGrid, 1);
  // True here only says that the guide is due; no message is sent.
  if (type == AddSecondaryEquip || !FindGuide(type)) return true;

  if (type != FirstGame && !CanLaunchAtHome(type)) return false;
  if (isDelay) {
    // The field is set directly because SetIsShowGuide would also send LoadGameGuide, before
    // anything is on screen.
    isShowGuide = type == MainTask;  // so that no other guide launches meanwhile
    Modules().StartRoutine(DelaySend({this, [type] { SendLaunch(type); }}));
  } else {
    SendLaunch(type);
  }
  return true;
}

bool GameGuideHub::CanLaunchAtHome(GameGuideType type) {
  // FindGuide cannot give null here, because LoadGameGuide has already returned for types without
  // an entry.
  if (IsCompleteGuide(FindGuide(type)->key, 1) || !GuideIsEnd(FirstGame)) return false;
  if (type == NewEquip) return HasSparePiece();
  if (type == UpgradeEquip) return HasPieceToUpgrade();
  return !GuideIsEnd(MainTask, 1);
}

void GameGuideHub::TryShowGuide(int bIndex, int sIndex, bool isSave, const ShowCall& showCall) {
  if (!IsSwitchedOn()) return;
  SetIsShowGuide(true);
  BIndex = bIndex;
  SIndex = sIndex;
  const Handle<GameGuideViewController> window = GetOrShowGuideWinCtrl();
  // A window whose layout did not load has been logged and is gone; the step stays due, and nothing is
  // held back for a guide that is not on screen.
  if (!window || !window->View()) return SetIsShowGuide(false);
  window->ShowInfo(bIndex, sIndex);
  // Completed before saving, so that the copy includes this step. Saving takes the whole of
  // tempGuideData, so steps shown earlier without saving go with it: if (3, 1) was not saved and
  // (3, 2) is, both are then on record.
  CompleteGuide(bIndex, sIndex);
  if (isSave) SaveGuideData();
  if (showCall) showCall(*window);
  Log::Info("完成新手指导:{0}-{1}", BIndex, SIndex);
}

Handle<GameGuideViewController> GameGuideHub::GetOrShowGuideWinCtrl() {
  const auto shown = UIManager::Ins().GetWindow<GameGuideViewController>();
  return shown ? shown : UIManager::Ins().ShowWindowSync<GameGuideViewController>();
}

void GameGuideHub::HideWindow() {
  // Normal speed is restored even if no window is found.
  Time::SetScale(1);
  if (const auto window = UIManager::Ins().GetWindow<GameGuideViewController>()) window->CloseSelf();
  SetIsShowGuide(false);
}

void GameGuideHub::CompleteGuide(int bIndex, int sIndex) { AddStep(tempGuideData, bIndex, sIndex); }

// The whole record is replaced, so a key dropped by ClearTempGuideData is missing from the next
// save too, unless its steps have been completed again.
void GameGuideHub::SaveGuideData() { GameGuideData().SetGuideDataDic(CopyGuideData(tempGuideData)); }

void GameGuideHub::ImmSaveGuide(int bIndex) {
  // Keys 1 to 4 are all in kGuides, so the search below finds an entry for whatever passes this
  // check. A key of 3 completes steps 1 to 4 of that guide; 5 and 106 do nothing.
  if (bIndex < GuideKey::FirstGame || bIndex > GuideKey::AddGrid) return;
  const int lastStep = std::ranges::find(kGuides, bIndex, &Guide::key)->lastStep;
  for (int step = 1; step <= lastStep; ++step) CompleteGuide(bIndex, step);
  SaveGuideData();
}

void GameGuideHub::ResetGuideData() {
  tempGuideData.clear();
  SaveGuideData();
}

bool GameGuideHub::IsHaveReward(GameGuideType type) const {
  return RowOf(type) && !RowOf(type)->Reward.empty();
}

void GameGuideHub::GetGameGuideReward(GameGuideType type) {
  if (!IsHaveReward(type)) return;
  // Nothing here remembers a reward as given: each call adds the items again, so the caller must
  // call once for each reward earned.
  for (const auto& reward : RowOf(type)->Reward) UserHub::Ins().AddItemNum(reward.Id, reward.Num);
}

// The action is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle across the awaits.
Routine GameGuideHub::DelaySend(Action action) {
  for (int frame = 0; frame < kDelayFrames; ++frame) co_await EndOfFrame();
  action();
}

GuideSteps GameGuideHub::CopyGuideData(const GuideSteps& steps) {
  GuideSteps copy;
  for (const auto& [key, done] : steps) {
    // Keeps a key that has no steps. AddStep then drops repeats, so {1, 1, 2} is copied as {1, 2}.
    copy[key] = {};
    for (const int step : done) AddStep(copy, key, step);
  }
  return copy;
}

}  // namespace tarnwick
