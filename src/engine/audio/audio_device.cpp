/*
 * Plays clips through SDL_mixer by two routes. A clip under ten seconds is decoded whole and
 * handed to the VoiceMixer, and a longer one is streamed by SDL_mixer as its music. The two meet
 * in the post-mix hook, which runs on the audio thread and gets a stream that already holds the
 * music, so the mixer's limiter covers both.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr double kShortestMusicSeconds = 10;

// Discards standard error while it exists. The system's sound libraries print there as they look for a card.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(_original, STDERR_FILENO);
    close(_original);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool OpenSoundCard() {
  constexpr int kNoOtherFormat = 0;
  const MutedStandardError muted;
  // With no changes of format allowed, SDL converts for the card itself, so MixVoices can rely on
  // 16-bit stereo at kRate.
  return Mix_OpenAudioDevice(VoiceMixer::kRate, AUDIO_S16SYS, VoiceMixer::kChannels, kBufferFrames, nullptr,
                             kNoOtherFormat) == 0;
}

SDL_RWops* ReaderOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void MixVoices(void* mixer, Uint8* stream, int bytes) {
  static_cast<VoiceMixer*>(mixer)->MixInto({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
}

void LogUnplayable(const AudioClip& clip) {
  LogError(fmt::format("{} cannot be played: {}", clip.Path(), Mix_GetError()));
}

}  // namespace

struct AudioDevice::Music {
  VoiceId id;
  ClipPtr clip;  // holds the bytes that the stream reads
  // Destroyed before the clip, as members go in reverse order, so the stream closes while its
  // bytes still exist.
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  if (OpenSoundCard()) return std::unique_ptr<AudioDevice>(new AudioDevice());
  LogInfo(fmt::format("Playing without sound: {}", Mix_GetError()));
  return nullptr;
}

AudioDevice::AudioDevice() { Mix_SetPostMix(MixVoices, &_mixer); }

AudioDevice::~AudioDevice() {
  // Unhooked first, so that the audio thread no longer calls into _mixer when it is destroyed. The
  // music is freed while the audio is still open.
  Mix_SetPostMix(nullptr, nullptr);
  _music.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(VoiceId id, const ClipPtr& clip, VoiceSettings settings) {
  if (clip->Seconds() >= kShortestMusicSeconds) return StartMusic(id, clip, settings);
  _mixer.Start(id, Decoded(*clip), settings);
}

void AudioDevice::Change(VoiceId id, VoiceSettings settings) {
  if (!IsMusic(id)) return _mixer.Change(id, settings);
  Mix_VolumeMusic(static_cast<int>(settings.volume * MIX_MAX_VOLUME));
}

void AudioDevice::Stop(VoiceId id) {
  if (!IsMusic(id)) return _mixer.Stop(id);
  _music.reset();
}

void AudioDevice::SetPaused(bool paused) {
  _mixer.SetPaused(paused);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

std::shared_ptr<const Samples> AudioDevice::Decoded(const AudioClip& clip) {
  if (clip._decoded) return clip._decoded;
  const auto samples = std::make_shared<Samples>();
  if (Mix_Chunk* chunk = Mix_LoadWAV_RW(ReaderOf(clip._ogg), SDL_TRUE)) {
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    samples->assign(first, first + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
  } else {
    LogUnplayable(clip);
  }
  // After a failure this keeps an empty list, so the clip is tried and logged once, and the mixer
  // drops it at each Start.
  return clip._decoded = samples;
}

void AudioDevice::StartMusic(VoiceId id, const ClipPtr& clip, VoiceSettings settings) {
  constexpr int kForEver = -1;
  _music = std::make_unique<Music>(
      Music{id, clip, {Mix_LoadMUS_RW(ReaderOf(clip->_ogg), SDL_TRUE), Mix_FreeMusic}});
  // Set before playing, so that the music begins at the right volume. It needs _music in place, or
  // the id would go to the mixer.
  Change(id, settings);
  if (Mix_PlayMusic(_music->stream.get(), settings.loop ? kForEver : 1) != 0) LogUnplayable(*clip);
}

// Once other music has taken over, the former id no longer matches, and its Stop or Change goes to
// the mixer, which finds no such voice.
bool AudioDevice::IsMusic(VoiceId id) const { return _music && _music->id == id; }

}  // namespace engine
