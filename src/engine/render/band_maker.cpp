/*
 * Cuts a stream of picture bytes into whole rows for a sink. Add first completes the row left over
 * from the last piece, then hands on the piece's whole rows as one band and keeps the tail. Finish
 * tells whether every row went out.
 */
#include "engine/render/band_maker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kChannels = 4;

std::span<const uint8_t> AsBytes(std::string_view bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

BandMaker::BandMaker(glm::ivec2 size, BandSink sink)
    : _rowBytes(kChannels * size.x), _height(size.y), _sink(std::move(sink)) {
  _row.reserve(_rowBytes);
}

// Whole rows go on straight from the piece; only a row cut between two pieces is copied.
bool BandMaker::Add(std::string_view bytes) {
  // Checked before anything changes. With 8-byte rows, 2 rows to go and 3 bytes held, 13 more
  // still fit.
  if (bytes.size() > (_height - _nextRow) * _rowBytes - _row.size()) return false;
  if (!_row.empty()) {
    const size_t taken = std::min(bytes.size(), _rowBytes - _row.size());
    const auto first = AsBytes(bytes.substr(0, taken));
    _row.insert(_row.end(), first.begin(), first.end());
    bytes.remove_prefix(taken);
    if (_row.size() < _rowBytes) return true;
    Hand(_row);
    _row.clear();
  }
  const size_t whole = bytes.size() / _rowBytes * _rowBytes;
  if (whole > 0) Hand(AsBytes(bytes.substr(0, whole)));
  const auto rest = AsBytes(bytes.substr(whole));
  _row.assign(rest.begin(), rest.end());
  return true;
}

bool BandMaker::Finish() const { return _row.empty() && _nextRow == _height; }

void BandMaker::Hand(std::span<const uint8_t> rows) {
  const int count = static_cast<int>(rows.size() / _rowBytes);
  // The span points into the caller's piece or `_row`, so its bytes may be gone after this call.
  _sink({_nextRow, count, rows});
  _nextRow += count;
}

}  // namespace engine
