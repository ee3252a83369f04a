/*
 * Passes a source's requests to the AudioSystem, which keeps the account of what plays, so a
 * source holds only settings. Play and PlayOneShot do nothing without a clip or on an inactive
 * source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
  if (clip && IsActiveAndEnabled()) Audio().PlayOwnClip(*this);
}

void AudioSource::PlayOneShot(const ClipPtr& shot) {
  if (shot && IsActiveAndEnabled()) Audio().PlayOneShot(*this, shot);
}

void AudioSource::Stop() { Audio().Stop(*this); }

// Counts one-shots too, and works without a sound card.
bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Audio().Playing(),
                             [this](const PlayingSound& sound) { return sound.source == this; });
}

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("volume", volume);
  fields("pitch", pitch);
  fields("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace engine
