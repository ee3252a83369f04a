/*
 * Keeps a list of playing sounds, moves their positions on by the clock at the end of the frame,
 * and passes starts, changes and stops to the device if there is one. The device never reports
 * back: a sound leaves the list when its own position reaches the clip's length, or when StopIf
 * removes it.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 4;

VoiceSettings SettingsOf(const AudioSource& source, bool loop) {
  // Limits pitch to the range 0 to 4: 6 becomes 4, 1.5 stays 1.5, and a negative pitch becomes 0,
  // which holds the sound still.
  return {Clamp01(source.volume), Clamp01(source.pitch / kHighestPitch) * kHighestPitch, loop};
}

}  // namespace

AudioSystem::AudioSystem() { Runtime::Current().On(Phase::EndOfFrame).Add({this, &AudioSystem::Advance}); }

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
  if (_device) return true;
  _device = AudioDevice::Open();
  if (_device) App().pauseChanged.Add({this, [this](bool paused) { _device->SetPaused(paused); }});
  return _device != nullptr;
}

int AudioSystem::CountPlaying(std::string_view clipPath) const {
  return static_cast<int>(std::ranges::count_if(
      _playing, [&](const PlayingSound& sound) { return sound.clip->Path() == clipPath; }));
}

template <class Test>
void AudioSystem::StopIf(Test test) {
  std::erase_if(_playing, [&](const PlayingSound& sound) {
    if (!test(sound)) return false;
    if (_device) _device->Stop(sound.id);
    return true;
  });
}

void AudioSystem::PlayOwnClip(const AudioSource& source) {
  StopIf([&](const PlayingSound& sound) { return sound.source == &source && !sound.isOneShot; });
  Start(source, source.clip, false);
}

void AudioSystem::PlayOneShot(const AudioSource& source, const ClipPtr& clip) {
  int count = 0;
  VoiceId oldest = 0;
  for (const PlayingSound& sound : _playing) {
    if (!sound.isOneShot || sound.clip != clip) continue;
    // One-shots are matched by clip across all sources, and the position is in clip time, so at
    // pitch 2 the gap lasts only 0.02 seconds.
    if (sound.position < kShortestGapSeconds) return;
    if (count++ == 0) oldest = sound.id;
  }
  if (count >= kMostShotsOfAClip) StopIf([&](const PlayingSound& sound) { return sound.id == oldest; });
  Start(source, clip, true);
}

void AudioSystem::Stop(const AudioSource& source) {
  StopIf([&](const PlayingSound& sound) { return sound.source == &source; });
}

void AudioSystem::Start(const AudioSource& source, const ClipPtr& clip, bool isOneShot) {
  const VoiceSettings settings = SettingsOf(source, source.loop && !isOneShot);
  _playing.push_back({++_lastId, &source, clip, settings, isOneShot});
  if (_device) _device->Start(_lastId, clip, settings);
}

void AudioSystem::Advance() {
  for (PlayingSound& sound : _playing) {
    const VoiceSettings settings = SettingsOf(*sound.source, sound.settings.loop);
    // The exchange stores the new settings and compares the old, so the device hears only of real
    // changes.
    if (std::exchange(sound.settings, settings) != settings && _device) _device->Change(sound.id, settings);
    if (!App().IsPaused()) sound.position += Time::UnscaledDelta() * settings.pitch;
  }
  // The device runs a little behind, and ends these by itself.
  std::erase_if(_playing, [](const PlayingSound& sound) {
    // A 3 second clip at pitch 1.5 leaves after 2 seconds; a looping one stays until it is
    // stopped.
    return !sound.settings.loop && sound.position >= sound.clip->Seconds();
  });
}

}  // namespace engine
