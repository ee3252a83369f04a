#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/event_bus.h"
#include "engine/scene/scene_object.h"
#include "framework/singleton.h"

namespace tarnwick {

// The last start of one looping effect.
struct AudioData {
  AudioData(Handle<AudioSource> source, float playInterval) : Timer(playInterval), Source(source) {}

  float Timer;  // game seconds until the same effect may start again
  Handle<AudioSource> Source;
};

// Plays all the game's sound, by the ids of the sound table, as far as the player's music and sound switches
// allow. An id without a clip is only logged.
class AudioManager : public BaseSingleton<AudioManager> {
 public:
  // Effects overlap those that are still playing.
  void PlayEffect(int audioID) { PlayOnce(*_eftSource, audioID); }
  void PlayWeaponEffect(int audioID) { PlayOnce(*_weaponEftSource, audioID); }

  void PlayBgm(int bgmID);
  void StopBgm() { _bgmSource->Stop(); }

  // Gives the loop's own object, to stop it by; nothing if it does not play, as when the same effect was
  // started a moment ago.
  ObjectHandle PlayLoopEffect(int audioID);
  void StopLoopEffect(ObjectHandle loop);

  // For effects, weapon sounds and loops, those playing and those to come.
  void SetEffectAudioVolume(float volume);
  // For the music as well.
  void SetAudioBgmVolume(float volume);
  // For PlayEffect alone.
  void SetEffectVolume(float volume) { _eftSource->volume = volume; }

  // Null if there is none. A clip that was found is kept: by id for the run, by name until ClearAllClip.
  ClipPtr GetAudioClip(int audioID);
  ClipPtr GetAudioClip(const std::string& name);
  void ClearAllClip() { _curSceneAllClip.clear(); }

 protected:
  void OnInit() override;
  void OnDispose() override { _eventGroup.RemoveAllListeners(); }

 private:
  void Update();
  ClipPtr EffectClip(int audioID);
  void PlayOnce(AudioSource& source, int audioID);

  EventGroup _eventGroup;
  std::map<int, AudioData> audioPlayDic;
  Handle<AudioSource> _bgmSource;
  Handle<AudioSource> _eftSource;
  Handle<AudioSource> _weaponEftSource;
  Handle<AudioSource> _effectLoopSource;  // the newest
  ObjectHandle _root;
  ObjectHandle _bgmRoot;
  ObjectHandle _eftRoot;
  ObjectHandle _weaponEftRoot;
  std::string _curSceneName;
  std::map<std::string, ClipPtr> _curSceneAllClip;
  std::map<int, ClipPtr> _curSceneClip;
  float _loopVolume = 1;
};

}  // namespace tarnwick
