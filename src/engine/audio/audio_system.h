#pragma once

#include "engine/audio/voice_mixer.h"

namespace engine {

class AudioDevice;
class AudioSource;

struct PlayingSound {
  VoiceId id;
  const AudioSource* source;  // which ends its sounds before it goes
  ClipPtr clip;
  VoiceSettings settings;
  bool isOneShot;
  double position = 0;  // in seconds
};

// Keeps account of what is playing, by the game's unscaled time, and passes it on to the sound card if one
// was opened. The game therefore behaves the same with and without one.
class AudioSystem : public Object {
 public:
  // A crowd of the same sound is only louder, so one more one-shot of a clip ends the oldest, and one that
  // comes right on the heels of another is left out.
  static constexpr int kMostShotsOfAClip = 4;
  static constexpr double kShortestGapSeconds = 0.04;

  AudioSystem();
  ~AudioSystem() override;

  // For the host, before anything plays. False, and all stays silent, if there is no sound card.
  bool OpenDevice();

  // Oldest first.
  const std::vector<PlayingSound>& Playing() const { return _playing; }
  int CountPlaying(std::string_view clipPath) const;

 private:
  friend class AudioSource;

  void PlayOwnClip(const AudioSource& source);
  void PlayOneShot(const AudioSource& source, const ClipPtr& clip);
  void Stop(const AudioSource& source);

  void Start(const AudioSource& source, const ClipPtr& clip, bool isOneShot);
  template <class Test>
  void StopIf(Test test);
  void Advance();

  std::vector<PlayingSound> _playing;
  VoiceId _lastId = 0;
  std::unique_ptr<AudioDevice> _device;
};

inline AudioSystem& Audio() { return Service<AudioSystem>(); }

}  // namespace engine
