/*
 * Casts a WeaponSound to its number for the audio manager, and keeps the handle of a running loop
 * so that each WeaponLoop holds at most one.
 */
#include "battle/weapon/weapon_sound.h"

#include "shell/audio_manager.h"

namespace tarnwick {

void PlayWeaponSound(WeaponSound sound) { AudioManager::Ins().PlayEffect(static_cast<int>(sound)); }

void WeaponLoop::Start(WeaponSound sound) {
  if (!_effectAudioGO) _effectAudioGO = AudioManager::Ins().PlayLoopEffect(static_cast<int>(sound));
}

void WeaponLoop::Stop() {
  // The handle is emptied first, so a second Stop does nothing.
  const ObjectHandle loop = std::exchange(_effectAudioGO, {});
  if (loop && AudioManager::Exists()) AudioManager::Ins().StopLoopEffect(loop);
}

void WeaponLoop::FollowTimeScale() const {
  if (_effectAudioGO) _effectAudioGO->Get<AudioSource>()->pitch = Time::Scale();
}

}  // namespace tarnwick
