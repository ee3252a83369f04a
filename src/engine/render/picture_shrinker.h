#pragma once

#include "engine/render/texture.h"

namespace engine {

// Shrinks a picture as its rows arrive: each pixel of the result is the average of the part of the picture
// that it covers, which premultiplied colours allow. It keeps two of the result's rows, never the picture.
class PictureShrinker {
 public:
  // `to` is at least 1 by 1 and no larger than `from` either way. The result goes to `sink` in bands.
  PictureShrinker(glm::ivec2 from, glm::ivec2 to, BandSink sink);

  // Takes the picture's bands in order, top first.
  void Add(const PixelBand& band);

 private:
  // Which pixels of the picture, along one side, make one of the result's, and by how much each counts.
  struct Span {
    int first = 0;
    int count = 0;
    size_t weights = 0;  // where its weights begin
  };

  struct Axis {
    Axis(int from, int to);
    std::vector<Span> spans;
    std::vector<uint32_t> weights;  // each span's add up to kWhole
  };

  void AddRow(const uint8_t* row, int y);
  void ShrinkAcross(const uint8_t* row);
  void FinishRow(int y);
  void Flush();

  glm::ivec2 _from;
  glm::ivec2 _to;
  BandSink _sink;
  Axis _across;
  Axis _down;
  int _firstUnfinished = 0;
  std::vector<uint32_t> _shrunkRow;
  std::array<std::vector<uint32_t>, 2> _sums;  // of the two rows of the result that a row can add to
  std::vector<uint8_t> _band;
  int _bandStart = 0;
  int _bandRowsWanted = 1;
};

}  // namespace engine
