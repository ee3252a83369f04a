#include "ui/battle/guide/game_guide_handler.h"

#include "framework/messages/level_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/guide_steps.h"

namespace tarnwick {
namespace {

using enum GameGuideType;
using namespace guide_steps;

GameGuideHub& Hub() { return GameGuideHub::Ins(); }

// Whether a step may be shown, which it may once in a run and only after the one before it.
bool IsNext(int bIndex, int sIndex) {
  return sIndex == 1 ? !Hub().IsCompleteGuide(bIndex, 1) : Hub().CanLoadGameGuide(bIndex, sIndex);
}

bool Announces(const auto& message, int bIndex, int sIndex) {
  return message.BIndex == bIndex && message.SIndex == sIndex;
}

bool AnnouncesNext(const auto& message, int bIndex, int sIndex) {
  return Announces(message, bIndex, sIndex) && IsNext(bIndex, sIndex);
}

bool IsFirstGameBefore(int sIndex) {
  return !Hub().GuideIsEnd(FirstGame) && !Hub().IsCompleteGuide(GuideKey::FirstGame, sIndex);
}

}  // namespace

void GameGuideHandler::Init() {
  _eventGroup.Listen<Events::OnLoadCombatScene>(this, &GameGuideHandler::OnLoadCombatScene);
  _eventGroup.Listen<Events::OnLoadHomeScene>(this, &GameGuideHandler::OnLoadHomeScene);
  _eventGroup.Listen<Events::OnLoadFunc>(this, &GameGuideHandler::OnLoadFunc);
  _eventGroup.Listen<Events::OnLoad>(this, &GameGuideHandler::OnLoad);
  _eventGroup.Listen<Events::OnLoad1_3>(this, &GameGuideHandler::OnLoad1_3);
  _eventGroup.Listen<Events::OnLoad1_6>(this, &GameGuideHandler::OnLoad1_6);
  _eventGroup.Listen<Events::OnLoadPos>(this, &GameGuideHandler::OnLoadPos);
  _eventGroup.Listen<Events::OnLoadTrans>(this, &GameGuideHandler::OnLoadTrans);
  _eventGroup.Listen<Events::OnLoadPath>(this, &GameGuideHandler::OnLoadPath);
  _eventGroup.Listen<Events::OnEquipEmpty>(this, &GameGuideHandler::OnEquipEmpty);
  _eventGroup.Listen<LevelEventDefine::PassLevel>(this, &GameGuideHandler::OnPassLevel);
}

void GameGuideHandler::OnLoadCombatScene(const Events::OnLoadCombatScene& message) {
  if (Hub().IsUnlockGameGuide(FirstGame) && IsFirstGameBefore(1)) TryShowGuide_1_1(message.StartPos);
}

void GameGuideHandler::OnLoadHomeScene(const Events::OnLoadHomeScene& message) {
  if (Hub().GuideIsEnd(message.GameGuideType)) return;
  if (message.GameGuideType == UpgradeEquip && IsNext(GuideKey::UpgradeEquip, 1)) TryShowGuide_3_1();
  if (message.GameGuideType == NewEquip && IsNext(GuideKey::NewEquip, 1)) TryShowGuide_2_1();
}

void GameGuideHandler::OnLoadFunc() {
  if (!Hub().GuideIsEnd(MainTask, 1)) TryShowGuide_106_1();
}

void GameGuideHandler::OnLoad(const Events::OnLoad& message) {
  static constexpr struct {
    int bIndex;
    int sIndex;
    void (*show)();
  } kSteps[] = {{2, 3, TryShowGuide_2_3}, {2, 4, TryShowGuide_2_4},     {3, 3, TryShowGuide_3_3},
                {3, 4, TryShowGuide_3_4}, {4, 5, TryShowGuide_4_5},     {5, 1, TryShowGuide_5_1},
                {5, 3, TryShowGuide_5_3}, {106, 3, TryShowGuide_106_3}, {106, 4, TryShowGuide_106_4}};
  if (Announces(message, 1, 2) && IsFirstGameBefore(2)) TryShowGuide_1_2();
  for (const auto& step : kSteps) {
    if (AnnouncesNext(message, step.bIndex, step.sIndex)) step.show();
  }
}

void GameGuideHandler::OnLoad1_3() {
  if (IsFirstGameBefore(3)) TryShowGuide_1_3();
}

void GameGuideHandler::OnLoad1_6(const Events::OnLoad1_6& message) {
  if (IsFirstGameBefore(6)) TryShowGuide_1_6(message.Pos);
}

void GameGuideHandler::OnLoadPos(const Events::OnLoadPos& message) {
  if (AnnouncesNext(message, 2, 2)) TryShowGuide_2_2(message.Pos);
  if (AnnouncesNext(message, 3, 2)) TryShowGuide_3_2(message.Pos);
}

void GameGuideHandler::OnLoadTrans(const Events::OnLoadTrans& message) {
  if (AnnouncesNext(message, 4, 1)) TryShowGuide_4_1();
  if (AnnouncesNext(message, 106, 2)) TryShowGuide_106_2(message.Trans);
}

// These steps are shown again after every drop, to renew the hand's path.
void GameGuideHandler::OnLoadPath(const Events::OnLoadPath& message) {
  const Vec2 from = message.Path.at(0);
  const Vec2 to = message.Path.at(1);
  if (Announces(message, 1, 1) && Hub().IsCompleteGuide(GuideKey::FirstGame, 1) && IsFirstGameBefore(2))
    TryShowGuide_1_1(from, to);
  if (Announces(message, 1, 4) && IsFirstGameBefore(5)) TryShowGuide_1_4(from, to);
  if (Announces(message, 1, 5) && !Hub().GuideIsEnd(FirstGame)) TryShowGuide_1_5(from, to);
  if (Announces(message, 4, 4) && Hub().IsCompleteGuide(4, 3) && !Hub().IsCompleteGuide(4, 5))
    TryShowGuide_4_4(from, to);
}

void GameGuideHandler::OnEquipEmpty() {
  GameGuideData& record = Hub().GameGuideData();
  if (record.PromptNewEquipNum() > 0 && Hub().IsUnlockGameGuide(NewEquip)) {
    Hub().ClearTempGuideData(GuideKey::NewEquip);
    record.SetPromptNewEquipNum(record.PromptNewEquipNum() - 1);
  }
  if (IsNext(GuideKey::NewEquip, 1)) TryShowGuide_2_1();
}

void GameGuideHandler::OnPassLevel() { Hub().InitGameGuideData(); }

}  // namespace tarnwick
