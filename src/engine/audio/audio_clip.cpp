#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr std::string_view kPageMark("OggS\0", 5);
constexpr size_t kRateOffset = 40;       // in the first page
constexpr size_t kFrameCountOffset = 6;  // in any page: the frames up to its end

// A little-endian 32-bit number, or 0 beyond the end.
uint32_t NumberAt(std::string_view bytes, size_t offset) {
  if (offset + sizeof(uint32_t) > bytes.size()) return 0;
  uint32_t number = 0;
  for (size_t i = sizeof number; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return number;
}

double SecondsOf(std::string_view ogg) {
  const double rate = NumberAt(ogg, kRateOffset);
  if (!ogg.starts_with(kPageMark) || rate == 0) return 0;
  return NumberAt(ogg, ogg.rfind(kPageMark) + kFrameCountOffset) / rate;
}

}  // namespace

REGISTER_ASSET(AudioClip, "Audio/");

ClipPtr AudioClip::Load(const std::string& path) {
  return std::make_shared<AudioClip>(path, Assets().Read(path));
}

AudioClip::AudioClip(std::string path, std::string ogg)
    : _path(std::move(path)), _ogg(std::move(ogg)), _seconds(SecondsOf(_ogg)) {
  if (_seconds <= 0) throw ContentError(_path + ": not an Ogg Vorbis sound");
}

}  // namespace engine
