#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

// A list for what is rebuilt every frame: clearing it keeps its memory, and growing it leaves the new items
// for the caller to fill in rather than filling them first. A batch adds thousands of vertices a frame, four
// at a time, and a vector spends more on growing than on the vertices themselves.
template <class T>
class GrowingList {
 public:
  void Clear() { _size = 0; }
  size_t Size() const { return _size; }
  // `count` more items at the end, for the caller to fill in. Earlier items may move.
  std::span<T> Append(size_t count) {
    if (_size + count > _items.size()) _items.resize(std::max(_items.size() * 2, _size + count));
    const size_t first = std::exchange(_size, _size + count);
    return std::span(_items).subspan(first, count);
  }
  // Forgets the items from `size` on.
  void Truncate(size_t size) { _size = std::min(size, _size); }

  T& operator[](size_t index) { return _items[index]; }
  const T& operator[](size_t index) const { return _items[index]; }
  std::span<T> From(size_t first) { return std::span(_items).subspan(first, _size - first); }
  std::span<const T> All() const { return std::span(_items).first(_size); }

 private:
  std::vector<T> _items;
  size_t _size = 0;
};

}  // namespace engine
