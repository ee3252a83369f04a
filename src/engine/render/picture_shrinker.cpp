/*
 * Averages in two rounds of fixed-point sums: ShrinkAcross narrows an incoming row, then AddRow
 * adds it, weighted, to the result rows it overlaps. A result row is finished when the last row of
 * its span arrives, so rows must come in order with none left out. Finished rows gather in a band
 * that Flush passes to the sink.
 */
#include "engine/render/picture_shrinker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
// Weights are fixed-point fractions of this. Two rounds of them (across, then down) fit 32 bits with a byte.
constexpr int kWeightBits = 12;
constexpr uint32_t kWhole = 1U << kWeightBits;
// What is kept of a row's precision between the two rounds.
constexpr int kBetweenBits = 8;
constexpr int kShiftAcross = kWeightBits - kBetweenBits;
constexpr int kShiftDown = kWeightBits + kBetweenBits;
constexpr size_t kBandBytes = 256 << 10;

}  // namespace

// Shrinking 5 to 2 makes each span 2.5 wide: the first takes pixels 0 to 2, weighing 1638, 1638
// and 819 before the correction, and pixel 2 counts in the second as well.
PictureShrinker::Axis::Axis(int from, int to) {
  const double scale = static_cast<double>(from) / to;
  for (int out = 0; out < to; ++out) {
    const double start = out * scale;
    const double end = (out + 1) * scale;
    Span span{static_cast<int>(start), 0, weights.size()};
    // The small allowance keeps a rounding error just above a whole number from taking in one more
    // pixel.
    span.count = std::min(from, static_cast<int>(std::ceil(end - 1e-9))) - span.first;
    // May end up above kWhole; the unsigned difference then wraps round, and adding it still takes
    // off the excess.
    uint32_t given = 0;
    size_t largest = weights.size();
    for (int in = span.first; in < span.first + span.count; ++in) {
      const double covered = std::min(end, in + 1.0) - std::max(start, static_cast<double>(in));
      weights.push_back(static_cast<uint32_t>(std::lround(covered / scale * kWhole)));
      given += weights.back();
      if (weights.back() > weights[largest]) largest = weights.size() - 1;
    }
    // Rounding must not make a flat colour lighter or darker.
    weights[largest] += kWhole - given;
    spans.push_back(span);
  }
}

PictureShrinker::PictureShrinker(glm::ivec2 from, glm::ivec2 to, BandSink sink)
    : _from(from), _to(to), _sink(std::move(sink)), _across(from.x, to.x), _down(from.y, to.y) {
  if (to.x < 1 || to.y < 1 || to.x > from.x || to.y > from.y)
    throw std::invalid_argument("a picture can only be shrunk");
  const size_t rowBytes = size_t{kChannels} * to.x;
  _shrunkRow.resize(rowBytes);
  for (auto& sums : _sums) sums.assign(rowBytes, 0);
  // A row 1000 pixels wide takes 4000 bytes, so 65 rows make a band.
  _bandRowsWanted = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
}

void PictureShrinker::Add(const PixelBand& band) {
  const size_t rowBytes = size_t{kChannels} * _from.x;
  for (int row = 0; row < band.rows; ++row) AddRow(band.bytes.data() + row * rowBytes, band.firstRow + row);
}

void PictureShrinker::AddRow(const uint8_t* row, int y) {
  ShrinkAcross(row);
  for (int out = _firstUnfinished; out < _to.y && _down.spans[out].first <= y; ++out) {
    const Span& span = _down.spans[out];
    const uint32_t weight = _down.weights[span.weights + (y - span.first)];
    // A row overlaps at most two result rows, which are neighbours, because none covers less than
    // one row; odd and even keep them apart.
    std::vector<uint32_t>& sums = _sums[out % 2];
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += weight * _shrunkRow[i];
    if (y == span.first + span.count - 1) FinishRow(out);
  }
}

void PictureShrinker::ShrinkAcross(const uint8_t* row) {
  for (int out = 0; out < _to.x; ++out) {
    const Span& span = _across.spans[out];
    const uint32_t* weight = &_across.weights[span.weights];
    std::array<uint32_t, kChannels> sum{};
    for (int in = 0; in < span.count; ++in) {
      const uint8_t* pixel = row + size_t{kChannels} * (span.first + in);
      for (int c = 0; c < kChannels; ++c) sum[c] += weight[in] * pixel[c];
    }
    // A channel of 255 sums to 255 * 4096 and is kept as 65280, which is 255 with 8 bits of
    // fraction.
    for (int c = 0; c < kChannels; ++c) _shrunkRow[size_t{kChannels} * out + c] = sum[c] >> kShiftAcross;
  }
}

void PictureShrinker::FinishRow(int y) {
  std::vector<uint32_t>& sums = _sums[y % 2];
  for (const uint32_t sum : sums)
    _band.push_back(static_cast<uint8_t>((sum + (1U << (kShiftDown - 1))) >> kShiftDown));
  // Row y + 2 starts from these same sums.
  std::ranges::fill(sums, 0);
  // Flush counts the rows up to here, so this has to move first.
  _firstUnfinished = y + 1;
  const int rows = y + 1 - _bandStart;
  if (rows == _bandRowsWanted || y == _to.y - 1) Flush();
}

void PictureShrinker::Flush() {
  const int rows = _firstUnfinished - _bandStart;
  _sink({_bandStart, rows, _band});
  _band.clear();
  _bandStart = _firstUnfinished;
}

}  // namespace engine
