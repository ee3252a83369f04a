/*
 * Stops the battle when shown and lets the player go on or leave for home, each button releasing
 * the battle itself. The sound switches go through the controller, which changes the setting and
 * then has the view redraw them.
 */
#include "ui/battle/popups/stop_view.h"

#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/setting_hub.h"
#include "framework/messages/scene_event_define.h"
#include "ui/framework/sound_switches.h"

namespace tarnwick {

REGISTER_WINDOW(StopViewController);

void StopView::OnInit() {
  const auto winCtrl = Ctrl<StopViewController>();
  BindButton("SafeArea/BG/Middle/Option1/Btn", {winCtrl, &StopViewController::ToggleAudio});
  BindButton("SafeArea/BG/Middle/Option2/Btn", {winCtrl, &StopViewController::ToggleMusic});
  BindButton("SafeArea/BG/Bottom/GoHomeBtn", {this, &StopView::OnGoHome});
  BindButton("SafeArea/BG/Bottom/ContinueBtn", {this, &StopView::OnContinue});
  RefreshBtn();
}

void StopView::OnEnable(const WindowArgs&) { PauseBattle(); }

void StopView::RefreshBtn() { ShowSoundSwitches(*this); }

void StopView::OnContinue() {
  // Can come before the close, because the check for other pausers leaves this window out.
  ResumeBattle();
  CloseSelf();
}

// The change of scene takes this window with it. The record is cleared last, because ending a node writes it.
void StopView::OnGoHome() {
  // The time scale is global and would otherwise stay at 0 in the home scene.
  ResumeBattleWhateverIsShown();
  // A battle that has not started has nothing to end.
  if (CurrentBattle().GetGameStart()) CurrentBattle().OnEnd();
  SceneEventDefine::ChangeToHomeScene::SendEventMessage();
  LevelProgressHub::Ins().ClearData();
}

void StopViewController::ToggleAudio() {
  SettingHub::Ins().ToggleAudio();
  View()->RefreshBtn();
}

void StopViewController::ToggleMusic() {
  SettingHub::Ins().ToggleMusic();
  View()->RefreshBtn();
}

}  // namespace tarnwick
