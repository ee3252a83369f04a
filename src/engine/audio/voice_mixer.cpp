/*
 * Sums the voices into the device's stream as floats, then scales the sum to fit 16 bits. One
 * mutex guards all the state, so a call that starts, changes or stops a voice waits while a buffer
 * is mixed. Change and Stop only set what is wanted, and the gain follows frame by frame in AddTo.
 */
#include "engine/audio/voice_mixer.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kCeiling = 0.95f * INT16_MAX;
// Changes of gain for each frame of sound.
constexpr float kGlide = 1 / (0.01f * VoiceMixer::kRate);
// A limiter gain of 0.5 needs 11025 frames, a quarter of a second, to return to 1.
constexpr float kLimiterRecovery = 1 / (0.5f * VoiceMixer::kRate);

}  // namespace

void VoiceMixer::Start(VoiceId id, std::shared_ptr<const Samples> samples, VoiceSettings settings) {
  const std::lock_guard lock(_mutex);
  if (!samples->empty()) _voices.push_back({id, std::move(samples), settings, settings.volume});
}

void VoiceMixer::Change(VoiceId id, VoiceSettings settings) {
  const std::lock_guard lock(_mutex);
  const auto voice = std::ranges::find(_voices, id, &Voice::id);
  if (voice != _voices.end()) voice->settings = settings;
}

void VoiceMixer::Stop(VoiceId id) {
  const std::lock_guard lock(_mutex);
  const auto voice = std::ranges::find(_voices, id, &Voice::id);
  // Only marked here: AddTo fades it from full volume in 441 frames, or 10 ms, and MixInto then
  // erases it.
  if (voice != _voices.end()) voice->stopping = true;
}

void VoiceMixer::SetPaused(bool paused) {
  const std::lock_guard lock(_mutex);
  _paused = paused;
}

void VoiceMixer::MixInto(std::span<int16_t> stream) {
  const std::lock_guard lock(_mutex);
  if (_paused) return;
  _sum.assign(stream.begin(), stream.end());
  for (Voice& voice : _voices) voice.AddTo(_sum);
  std::erase_if(_voices, [](const Voice& voice) { return voice.done; });
  Limit(stream);
}

void VoiceMixer::Voice::AddTo(std::span<float> sum) {
  const size_t frames = samples->size() / kChannels;
  const float wanted = stopping ? 0 : settings.volume;
  for (size_t out = 0; out < sum.size() && !done; out += kChannels) {
    const auto frame = static_cast<size_t>(position);
    // The last frame blends into the first, which joins the ends of a loop.
    const size_t next = frame + 1 < frames ? frame + 1 : 0;
    const auto between = static_cast<float>(position - frame);
    gain += std::clamp(wanted - gain, -kGlide, kGlide);
    for (size_t side = 0; side < kChannels; ++side) {
      sum[out + side] += gain * Lerp<float>((*samples)[frame * kChannels + side],
                                            (*samples)[next * kChannels + side], between);
    }
    position += settings.pitch;
    done = (stopping && gain <= 0) || (position >= frames && !settings.loop);
    // Keeps the overshoot, so that a loop holds its time: of 1000 frames, position 1001.5 becomes
    // 1.5.
    if (position >= frames) position = std::fmod(position, frames);
  }
}

void VoiceMixer::Limit(std::span<int16_t> stream) {
  for (size_t i = 0; i < stream.size(); i += kChannels) {
    const float peak = std::max({std::abs(_sum[i]), std::abs(_sum[i + 1]), kCeiling});
    // Falls at once but recovers slowly. A peak of twice the ceiling gives 0.5, and the gain never
    // passes 1, so the result fits 16 bits.
    _limiterGain = std::min(_limiterGain + kLimiterRecovery, kCeiling / peak);
    stream[i] = static_cast<int16_t>(_sum[i] * _limiterGain);
    stream[i + 1] = static_cast<int16_t>(_sum[i + 1] * _limiterGain);
  }
}

}  // namespace engine
