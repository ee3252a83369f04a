/*
 * Freezes and mutes the battle through the global time scale and effect volume; the guarded resume
 * undoes both once no other shown and enabled window is a BattlePauser.
 */
#include "ui/battle/popups/battle_pauser.h"

#include "shell/audio_manager.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

bool IsHeldByAnother(const BattlePauser& self) {
  for (const Handle<BaseController> window : UIManager::Ins().ShownWindows()) {
    if (!window || !window->IsEnabled()) continue;
    // Windows whose view is no pauser do not count, and self is skipped so that a window never
    // holds the battle against itself.
    const auto* pauser = dynamic_cast<const BattlePauser*>(window->View().Get());
    if (pauser && pauser != &self) return true;
  }
  return false;
}

}  // namespace

void BattlePauser::PauseBattle() {
  Time::SetScale(0);
  AudioManager::Ins().SetEffectAudioVolume(0);
}

void BattlePauser::ResumeBattle() const {
  if (!IsHeldByAnother(*this)) ResumeBattleWhateverIsShown();
}

void BattlePauser::ResumeBattleWhateverIsShown() {
  Time::SetScale(1);
  AudioManager::Ins().SetEffectAudioVolume(1);
}

}  // namespace tarnwick
