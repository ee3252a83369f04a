/*
 * Plays the default click sound, and runs OnDispose while the loaded resources are still held.
 */
#include "ui/framework/base_cell.h"

#include "shell/audio_manager.h"

namespace tarnwick {

void BaseCell::OnClick() {
  if (AudioManager::Exists()) AudioManager::Ins().PlayEffect(kClickSound);
}

void BaseCell::OnDestroy() {
  OnDispose();
  ReleaseLoadedRes();
}

}  // namespace tarnwick
