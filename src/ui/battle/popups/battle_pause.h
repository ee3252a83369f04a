#pragma once

#include "shell/audio_manager.h"

namespace tarnwick {

// Stops the battle and silences it while a popup waits for the player.
inline void PauseBattle() {
  Time::SetScale(0);
  AudioManager::Ins().SetEffectAudioVolume(0);
}

inline void ResumeBattle() {
  Time::SetScale(1);
  AudioManager::Ins().SetEffectAudioVolume(1);
}

}  // namespace tarnwick
