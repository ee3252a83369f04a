#pragma once

#include "engine/audio/voice_mixer.h"

namespace engine {

// The sound card. Short clips are decoded once and mixed as voices. A long one is music: it is decoded as it
// plays, one at a time, and keeps its pitch.
class AudioDevice {
 public:
  // Null if there is no sound card.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();

  void Start(VoiceId id, const ClipPtr& clip, VoiceSettings settings);
  void Change(VoiceId id, VoiceSettings settings);
  void Stop(VoiceId id);
  void SetPaused(bool paused);

 private:
  struct Music;

  AudioDevice();
  static std::shared_ptr<const Samples> Decoded(const AudioClip& clip);
  void StartMusic(VoiceId id, const ClipPtr& clip, VoiceSettings settings);
  bool IsMusic(VoiceId id) const;

  VoiceMixer _mixer;
  std::unique_ptr<Music> _music;
};

}  // namespace engine
