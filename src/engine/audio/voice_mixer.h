#pragma once

#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one playing of a clip.
using VoiceId = uint64_t;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

// Adds voices to a stream of sound, and turns the sum down for a moment wherever it would clip. Changes of
// volume and stops glide, so that they do not click. The device's thread mixes; any thread may do the rest.
class VoiceMixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  void Start(VoiceId id, std::shared_ptr<const Samples> samples, VoiceSettings settings);
  void Change(VoiceId id, VoiceSettings settings);
  void Stop(VoiceId id);
  void SetPaused(bool paused);

  void MixInto(std::span<int16_t> stream);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const Samples> samples;
    VoiceSettings settings;
    float gain;
    double position = 0;  // in frames
    bool stopping = false;
    bool done = false;

    void AddTo(std::span<float> sum);
  };

  void Limit(std::span<int16_t> stream);

  std::mutex _mutex;
  std::vector<Voice> _voices;
  std::vector<float> _sum;
  float _limiterGain = 1;
  bool _paused = false;
};

}  // namespace engine
