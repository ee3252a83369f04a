#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Gathers a picture's bytes, which come in pieces of any length, into bands of whole rows.
class BandMaker {
 public:
  BandMaker(glm::ivec2 size, BandSink sink);

  // False, and nothing handed on, if the bytes go past the picture's end.
  bool Add(std::string_view bytes);
  // Hands on the last band. False unless the picture is whole.
  bool Finish();

 private:
  void Flush();

  size_t _rowBytes;
  int _height;
  size_t _bandBytes;
  BandSink _sink;
  std::vector<uint8_t> _band;
  int _bandStart = 0;
};

}  // namespace engine
