#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

// Stereo sound at the device's rate, left and right in turn.
using Samples = std::vector<int16_t>;

// A sound or a piece of music, as Ogg Vorbis. It is not decoded until a device plays it.
class AudioClip : public Asset {
 public:
  static AssetPtr<AudioClip> Load(const std::string& path);
  // Throws ContentError.
  AudioClip(std::string path, std::string ogg);

  const std::string& Path() const { return _path; }
  double Seconds() const { return _seconds; }

 private:
  friend class AudioDevice;

  std::string _path;
  std::string _ogg;
  double _seconds;
  mutable std::shared_ptr<const Samples> _decoded;
};

using ClipPtr = AssetPtr<AudioClip>;

}  // namespace engine
