#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Gathers a picture's bytes, which come in pieces of any length, into bands of whole rows, as few as the
// pieces allow.
class BandMaker {
 public:
  BandMaker(glm::ivec2 size, BandSink sink);

  // False, and nothing handed on, if the bytes go past the picture's end.
  bool Add(std::string_view bytes);
  // False unless the picture is whole.
  bool Finish() const;

 private:
  void Hand(std::span<const uint8_t> rows);

  size_t _rowBytes;
  int _height;
  BandSink _sink;
  std::vector<uint8_t> _row;  // the start of a row that the next piece finishes
  int _nextRow = 0;
};

}  // namespace engine
