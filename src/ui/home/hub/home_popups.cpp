/*
 * Queues the home screen's guides, resume offer, gift mark and main task in the EventHub as
 * callbacks without arguments. A callback answers true if it took its turn and false if it had
 * nothing to do. The conditions are read when a callback runs, not when it is queued, so the
 * answer follows the hubs' state at that moment. An accepted resume offer leads on to the battle
 * scene.
 */
#include "ui/home/hub/home_popups.h"

#include "data/hubs/level_progress_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/language.h"
#include "framework/messages/scene_event_define.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/event_hub.h"
#include "ui/home/hub/pop_view.h"
#include "ui/home/tasks/main_task_view.h"

namespace tarnwick {
namespace {

constexpr int kResumeText = 40034;
constexpr int kStartsBeforeGift = 2;

}  // namespace

// The guide is a template argument so that each one yields a method of its own, which fits the
// queue's callback without arguments.
template <GameGuideType Guide>
bool HomePopups::LaunchGuide() {
  return GameGuideHub::Ins().LoadGameGuide(Guide, true);
}

void HomePopups::AddEvent() {
  EventHub& queue = EventHub::Instance();
  queue.AddEvent(EventPriority::High, {this, &HomePopups::LaunchGuide<GameGuideType::UpgradeEquip>}, false);
  queue.AddEvent(EventPriority::High, {this, &HomePopups::LaunchGuide<GameGuideType::NewEquip>}, false);
  queue.AddEvent(EventPriority::High, {this, &HomePopups::LaunchGuide<GameGuideType::MainTask>}, false);
  queue.AddEvent(EventPriority::Normal, {this, &HomePopups::MarkDailyGift}, false);
  queue.AddEvent(EventPriority::Risk, {this, &HomePopups::OfferResume}, false);
  queue.AddEvent(EventPriority::Normal, {this, &HomePopups::ShowMainTask}, false);
}

bool HomePopups::OfferResume() {
  LevelProgressHub& progress = LevelProgressHub::Ins();
  if (!progress.Check()) return false;
  if (EventHub::Instance().IsShowLoginEvent()) {
    progress.IsRecoveryGame = false;  // or the next start would restore a run that was never offered
    return false;
  }
  // The left answer clears the saved run and the right one resumes it. The method returns true
  // once the dialog is asked for, without waiting for the answer.
  PopViewController::StartView(Int_Extension::ToLanguage(kResumeText),
                               {&progress, &LevelProgressHub::ClearData}, {this, &HomePopups::Resume});
  return true;
}

void HomePopups::Resume() {
  SceneEventDefine::ChangeToBattleScene::SendEventMessage(
      LevelProgressHub::Ins().LevelProgressData().Levels(), GameMode::Battle);
}

// It opens no window, but still ends the run of the queue.
bool HomePopups::MarkDailyGift() {
  UserData& user = UserHub::Ins().UserData();
  if (EventHub::Instance().IsShowLoginEvent()) return false;
  // With a count of 1 this gives up; from 2 on it goes further. The mark set below makes later
  // calls stop here for as long as it stays set.
  if (user.DayOnlineCount() < kStartsBeforeGift || user.IsShowGiftView()) return false;
  if (!GameGuideHub::Ins().GuideIsEnd(GameGuideType::FirstGame)) return false;
  user.SetIsShowGiftView(true);
  return true;
}

bool HomePopups::ShowMainTask() {
  if (!TaskHub::Ins().IsCompleteMainTask()) return false;
  UIManager::Ins().Show<MainTaskController>();
  return true;
}

}  // namespace tarnwick
