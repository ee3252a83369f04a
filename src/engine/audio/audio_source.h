#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays its own clip, and any number of one-shots over it. Volume and pitch reach whatever it is playing.
// Sound goes on at time scale 0, and stops when the source is disabled.
class AudioSource : public Component {
 public:
  ClipPtr clip;
  bool loop = false;  // for its own clip, from the next Play
  float volume = 1;   // 0 to 1
  float pitch = 1;
  bool playOnEnable = false;

  // Starts its own clip from the beginning.
  void Play();
  void PlayOneShot(const ClipPtr& shot);
  // Stops the one-shots too.
  void Stop();
  bool IsPlaying() const;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace engine
