#include "engine/render/band_maker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kChannels = 4;
constexpr size_t kBandBytes = 256 << 10;

}  // namespace

BandMaker::BandMaker(glm::ivec2 size, BandSink sink)
    : _rowBytes(kChannels * size.x),
      _height(size.y),
      _bandBytes(std::max<size_t>(1, kBandBytes / std::max<size_t>(1, _rowBytes)) * _rowBytes),
      _sink(std::move(sink)) {
  _band.reserve(_bandBytes);
}

bool BandMaker::Add(std::string_view bytes) {
  const size_t left = (_height - _bandStart) * _rowBytes - _band.size();
  if (bytes.size() > left) return false;
  while (!bytes.empty()) {
    const size_t taken = std::min(bytes.size(), _bandBytes - _band.size());
    _band.insert(_band.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    bytes.remove_prefix(taken);
    if (_band.size() == _bandBytes) Flush();
  }
  return true;
}

bool BandMaker::Finish() {
  if (_band.size() % _rowBytes != 0 || _bandStart + _band.size() / _rowBytes != static_cast<size_t>(_height))
    return false;
  if (!_band.empty()) Flush();
  return true;
}

void BandMaker::Flush() {
  const int rows = static_cast<int>(_band.size() / _rowBytes);
  _sink({_bandStart, rows, _band});
  _bandStart += rows;
  _band.clear();
}

}  // namespace engine
