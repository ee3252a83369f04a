/*
 * Turns messages from the screens into guide steps. Init binds the message types to handlers,
 * which check the key, where they need one, and then ask the hub's record whether the step may be
 * shown. Steps that are shown once and in order go through StartGameGuide, while the hands that
 * return after a drop test the record themselves. The functions in guide_steps do the showing; the
 * only state kept here is the group of listeners.
 */
#include "ui/battle/guide/game_guide_handler.h"

#include "framework/messages/level_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/guide_steps.h"

namespace tarnwick {
namespace {

using enum GameGuideType;
using namespace guide_steps;

GameGuideHub& Hub() { return GameGuideHub::Ins(); }

bool Announces(const auto& message, int bIndex, int sIndex) {
  return message.BIndex == bIndex && message.SIndex == sIndex;
}

// The first battle's steps, shown until the guide has ended and only once each, but for the hands.
bool IsFirstGameBefore(int sIndex) {
  return !Hub().GuideIsEnd(FirstGame) && !Hub().IsCompleteGuide(GuideKey::FirstGame, sIndex);
}

}  // namespace

void GameGuideHandler::Init() {
  Hear<Events::OnLoadCombatScene>(&GameGuideHandler::OnLoadEvent);
  Hear<Events::OnLoadHomeScene>(&GameGuideHandler::OnLoadEvent);
  Hear<Events::OnLoadFunc>(&GameGuideHandler::OnLoadEvent);
  Hear<Events::OnLoad1_3>(&GameGuideHandler::OnFirstGameEvent);
  Hear<Events::OnLoadPath>(&GameGuideHandler::OnFirstGameEvent);
  Hear<Events::OnLoad1_6>(&GameGuideHandler::OnFirstGameEvent);
  // The message type picks the overload. OnLoad goes to six handlers, so each of them has to
  // filter by its guide's key before it acts, and a new one must do likewise.
  Hear<Events::OnLoad>(&GameGuideHandler::OnFirstGameEvent);
  Hear<Events::OnLoad>(&GameGuideHandler::OnUpgradeEquipEvent);
  Hear<Events::OnLoadPos>(&GameGuideHandler::OnUpgradeEquipEvent);
  Hear<Events::OnLoad>(&GameGuideHandler::OnNewEquipEvent);
  Hear<Events::OnLoadPos>(&GameGuideHandler::OnNewEquipEvent);
  Hear<Events::OnEquipEmpty>(&GameGuideHandler::OnNewEquipEvent);
  Hear<Events::OnLoadTrans>(&GameGuideHandler::OnAddGridEvent);
  Hear<Events::OnLoad>(&GameGuideHandler::OnAddGridEvent);
  Hear<Events::OnLoadPath>(&GameGuideHandler::OnAddGridEvent);
  Hear<Events::OnLoad>(&GameGuideHandler::OnAddSecondaryEquip);
  Hear<Events::OnLoad>(&GameGuideHandler::OnMainTask);
  Hear<Events::OnLoadTrans>(&GameGuideHandler::OnMainTask);
  _eventGroup.Listen<LevelEventDefine::PassLevel>(this, &GameGuideHandler::OnPassLevel);
}

template <class M>
void GameGuideHandler::Hear(void (GameGuideHandler::*handler)(const M&)) {
  _eventGroup.Listen<M>(this, handler);
}

// Step 1 has no predecessor to check; step 3 of guide 2 runs only if (2, 2) is complete and (2, 3)
// is not. An announcement that comes too early is dropped, not queued, so the step waits for
// another one.
void GameGuideHandler::StartGameGuide(int bIndex, int sIndex, const Action& action) const {
  if (Hub().IsCompleteGuide(bIndex, sIndex)) return;
  if (sIndex == 1 || Hub().IsCompleteGuide(bIndex, sIndex - 1)) action();
}

// A first guide that is not unlocked has not ended either, and must not run.
void GameGuideHandler::OnLoadEvent(const Events::OnLoadCombatScene& message) {
  if (Hub().IsUnlockGameGuide(FirstGame) && IsFirstGameBefore(1)) TryShowGuide_1_1(message.StartPos);
}

void GameGuideHandler::OnLoadEvent(const Events::OnLoadHomeScene& message) {
  // GuideIsEnd is also false for a locked guide, so this does not test the unlock; LoadGameGuide
  // does that before it sends the message.
  if (Hub().GuideIsEnd(message.GameGuideType)) return;
  if (message.GameGuideType == UpgradeEquip && !Hub().IsCompleteGuide(GuideKey::UpgradeEquip, 1))
    TryShowGuide_3_1();
  if (message.GameGuideType == NewEquip && !Hub().IsCompleteGuide(GuideKey::NewEquip, 1)) TryShowGuide_2_1();
}

void GameGuideHandler::OnLoadEvent(const Events::OnLoadFunc&) {
  if (!Hub().GuideIsEnd(MainTask, 1)) TryShowGuide_106_1();
}

void GameGuideHandler::OnFirstGameEvent(const Events::OnLoad1_3&) {
  if (IsFirstGameBefore(3)) TryShowGuide_1_3();
}

// The hands are shown again after every drop, to lead on from where the pieces now lie.
void GameGuideHandler::OnFirstGameEvent(const Events::OnLoadPath& message) {
  if (message.BIndex != GuideKey::FirstGame || Hub().GuideIsEnd(FirstGame)) return;
  // Both ends are read before the step is looked at, so a path message that gets this far needs at
  // least two points.
  const Vec2 from = message.Path.at(0);
  const Vec2 to = message.Path.at(1);
  // Until step 2 is complete, a drop brings back the hand of step 1 with its new ends. The hand
  // for 4 returns in the same way until step 5 is complete, and the hand for 5 until the guide has
  // ended, which the check at the top sees to.
  if (message.SIndex == 1 && Hub().IsCompleteGuide(GuideKey::FirstGame, 1) && IsFirstGameBefore(2))
    TryShowGuide_1_1(from, to);
  if (message.SIndex == 4 && IsFirstGameBefore(5)) TryShowGuide_1_4(from, to);
  if (message.SIndex == 5) TryShowGuide_1_5(from, to);
}

void GameGuideHandler::OnFirstGameEvent(const Events::OnLoad1_6& message) {
  if (IsFirstGameBefore(6)) TryShowGuide_1_6(message.Pos);
}

void GameGuideHandler::OnFirstGameEvent(const Events::OnLoad& message) {
  if (Announces(message, GuideKey::FirstGame, 2) && IsFirstGameBefore(2)) TryShowGuide_1_2();
}

// A step that is not listed is ignored. If (3, 2) came as a plain OnLoad, nothing would start,
// because that step needs a card's position and so follows OnLoadPos.
void GameGuideHandler::StartAnnounced(const Events::OnLoad& message, int bIndex,
                                      std::initializer_list<AnnouncedStep> steps) {
  if (message.BIndex != bIndex) return;
  for (const AnnouncedStep& step : steps) {
    if (message.SIndex == step.sIndex) StartGameGuide(bIndex, step.sIndex, {this, step.show});
  }
}

void GameGuideHandler::StartOnCard(const Events::OnLoadPos& message, int bIndex, void (*show)(Vec2)) {
  constexpr int kCardStep = 2;
  const Vec2 card = message.Pos;
  if (Announces(message, bIndex, kCardStep)) StartGameGuide(bIndex, kCardStep, {this, [=] { show(card); }});
}

void GameGuideHandler::OnUpgradeEquipEvent(const Events::OnLoad& message) {
  StartAnnounced(message, GuideKey::UpgradeEquip, {{3, TryShowGuide_3_3}, {4, TryShowGuide_3_4}});
}

void GameGuideHandler::OnUpgradeEquipEvent(const Events::OnLoadPos& message) {
  StartOnCard(message, GuideKey::UpgradeEquip, TryShowGuide_3_2);
}

void GameGuideHandler::OnNewEquipEvent(const Events::OnLoad& message) {
  StartAnnounced(message, GuideKey::NewEquip, {{3, TryShowGuide_2_3}, {4, TryShowGuide_2_4}});
}

void GameGuideHandler::OnNewEquipEvent(const Events::OnLoadPos& message) {
  StartOnCard(message, GuideKey::NewEquip, TryShowGuide_2_2);
}

// A start with an empty slot replays the guide from its first step, even once it has ended, a few times.
void GameGuideHandler::OnNewEquipEvent(const Events::OnEquipEmpty&) {
  GameGuideData& record = Hub().GameGuideData();
  if (record.PromptNewEquipNum() > 0 && Hub().IsUnlockGameGuide(NewEquip)) {
    // Forgetting the steps comes first: with step 1 no longer complete, the check below shows it,
    // and the gate can let steps 2 to 4 follow again. A count of 2 becomes 1; at 0 the record is
    // left alone, and step 1 shows only if it is not complete.
    Hub().ClearTempGuideData(GuideKey::NewEquip);
    record.SetPromptNewEquipNum(record.PromptNewEquipNum() - 1);
  }
  if (!Hub().IsCompleteGuide(GuideKey::NewEquip, 1)) TryShowGuide_2_1();
}

void GameGuideHandler::OnAddGridEvent(const Events::OnLoadTrans& message) {
  if (Announces(message, GuideKey::AddGrid, 1))
    StartGameGuide(GuideKey::AddGrid, 1, {this, TryShowGuide_4_1});
}

void GameGuideHandler::OnAddGridEvent(const Events::OnLoad& message) {
  StartAnnounced(message, GuideKey::AddGrid, {{5, TryShowGuide_4_5}});
}

// Like the first battle's, this hand is renewed after every drop, once the button has been shown.
void GameGuideHandler::OnAddGridEvent(const Events::OnLoadPath& message) {
  if (!Announces(message, GuideKey::AddGrid, 4)) return;
  // Whether step 4 is complete is not asked, since that would end the hand after its first
  // showing.
  if (Hub().IsCompleteGuide(GuideKey::AddGrid, 3) && !Hub().IsCompleteGuide(GuideKey::AddGrid, 5))
    TryShowGuide_4_4(message.Path.at(0), message.Path.at(1));
}

void GameGuideHandler::OnAddSecondaryEquip(const Events::OnLoad& message) {
  // Step 3 passes the gate only after step 2, which this handler does not start; step 2 must be
  // completed in the hub for step 3 to follow.
  StartAnnounced(message, GuideKey::AddSecondaryEquip, {{1, TryShowGuide_5_1}, {3, TryShowGuide_5_3}});
}

// The levels tab's own (106, 2) is heard here too, and left alone: the step needs the popup's Go button.
void GameGuideHandler::OnMainTask(const Events::OnLoad& message) {
  StartAnnounced(message, GuideKey::MainTask, {{3, TryShowGuide_106_3}, {4, TryShowGuide_106_4}});
}

void GameGuideHandler::OnMainTask(const Events::OnLoadTrans& message) {
  const ObjectHandle goButton = message.Trans;
  if (Announces(message, GuideKey::MainTask, 2))
    StartGameGuide(GuideKey::MainTask, 2, {this, [goButton] { TryShowGuide_106_2(goButton); }});
}

// Passing a level can open one guide and end another, so the list of unlocked guides is rebuilt at
// once.
void GameGuideHandler::OnPassLevel() { Hub().InitGameGuideData(); }

}  // namespace tarnwick
