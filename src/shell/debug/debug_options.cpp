/*
 * Gives the debug panel its rows and carries out what they ask. The two number rows point at
 * fields of this singleton, which AddFrag reads when it is pressed; the other rows call a method.
 * The cheats for a battle first check that there is one, and otherwise return without a word.
 */
#include "shell/debug/debug_options.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/platform/debug_panel.h"
#include "framework/log.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr int kLargestNumber = 99999;
constexpr int kDiamonds = 100000;
// The same number as GlobalConfig::WaveEachLevel but written separately, so a change there does
// not reach it.
constexpr int kPassedWave = 10;

bool IsInBattle() { return GameWorldManager::Ins().IsGameing(); }

}  // namespace

std::vector<DebugOption> DebugOptions::List() {
  return {{"ItemNum", "Common", "物品数量", {}, &ItemNum, 0, kLargestNumber},
          {"ItemId", "Common", "物品ID", {}, &ItemId, 0, kLargestNumber},
          {"AddFrag", "Common", "添加物品", {this, &DebugOptions::AddFrag}},
          {"PassChapter", "Home", "通关章节", {this, &DebugOptions::PassChapter}},
          {"PassLevel", "Game", "通过关卡", {this, &DebugOptions::PassLevel}},
          {"PassChapterLevel", "Game", "通过章节", {this, &DebugOptions::PassChapterLevel}},
          {"PassLastChapter", "Game", "设置到最后一章", {this, &DebugOptions::PassLastChapter}},
          {"PassLevelFail", "Game", "通过失败", {this, &DebugOptions::PassLevelFail}},
          {"OpenAttr", "Game", "打开属性选择界面", {this, &DebugOptions::OpenAttr}},
          {"AddDiamond", "Game", "添加钻石", {this, &DebugOptions::AddDiamond}},
          {"Delete", "Tool", "删除所有存档(需要重新启动)", {this, &DebugOptions::Delete}},
          {"LogDisplay", "Tool", "打印分辨率", {this, &DebugOptions::LogDisplay}}};
}

// With the default values this adds 100 of item 10.
void DebugOptions::AddFrag() { UserHub::Ins().AddItemNum(ItemId, ItemNum); }

void DebugOptions::PassLevel() {
  if (IsInBattle()) CurrentBattle().SetPassLevelVictory();
}

void DebugOptions::PassChapterLevel() {
  if (!IsInBattle()) return;
  // The 1 here and the 2 in PassLastChapter are what tells the battle a won chapter from a jump to
  // its last node.
  CurrentBattle().SetDirectPass(1);
  CurrentBattle().SetPassLevelVictory();
  LevelHub::Ins().SetWave(GameWorldManager::Ins().GetLevel(), kPassedWave);
}

void DebugOptions::PassLastChapter() {
  if (!IsInBattle()) return;
  CurrentBattle().SetPassLevelVictory();
  CurrentBattle().SetDirectPass(2);
}

void DebugOptions::PassLevelFail() {
  // An empty handle stands for "no battle" here, so this one does not ask IsInBattle.
  if (const Handle<BattleWorld> world = GameWorldManager::Ins().GetBattleWorld()) world->PlayerDead();
}

void DebugOptions::OpenAttr() {
  if (!IsInBattle()) return;
  UIManager& windows = UIManager::Ins();
  // A choice window that is already open is destroyed first, so that the cheat brings up a new
  // one.
  if (const auto shown = windows.GetWindow<BattleChooseViewController>()) windows.DestroyWindow(shown);
  windows.ShowWindowAsync<BattleChooseViewController>();
}

void DebugOptions::AddDiamond() {
  if (IsInBattle()) UserHub::Ins().AddDiamondNum(kDiamonds);
}

// The clearing is over when it returns, and nothing is saved after it.
void DebugOptions::Delete() {
  // Quitting runs Main's quit handler, which calls ForceImmediatelySave, so the clearing has to
  // come before the request.
  LocalDbManager::Ins().ClearDB();
  App().RequestQuit();
}

void DebugOptions::LogDisplay() {
  Log::Info("当前屏幕分辨率: {0} x {1}", App().screenSize.x, App().screenSize.y);
}

}  // namespace tarnwick
