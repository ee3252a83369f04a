/*
 * Compares each new frame with a copy of the last one recorded, and records the new one when they
 * differ. Textures are compared by address only; the kept pointers are never followed.
 */
#include "engine/platform/shown_frame.h"

#include <cstring>

#include "engine/render/texture.h"

namespace engine {
namespace {

bool SameBytes(std::span<const PackedVertex> kept, std::span<const PackedVertex> now) {
  // The sizes must be compared first, as memcmp reads the new length from both.
  return kept.size() == now.size() && std::memcmp(kept.data(), now.data(), now.size_bytes()) == 0;
}

}  // namespace

// A picture freed and another made in its place has no copy on the device yet, so the copies tell them apart.
std::vector<ShownFrame::Call> ShownFrame::CallsOf(const Batch& batch) {
  std::vector<Call> calls;
  calls.reserve(batch.Calls().size());
  for (const DrawCall& call : batch.Calls()) {
    Call& kept = calls.emplace_back(Call{call.firstIndex, call.indexCount, {}, call.hasEffects});
    for (int slot = 0; slot < call.textureCount; ++slot) {
      const Texture* texture = call.textures[slot];
      // Each slot fills a pair: slot 1 goes to entries 2 and 3. Unused entries stay null, so they
      // compare equal.
      kept.textures[2 * slot] = texture;
      kept.textures[2 * slot + 1] = texture ? texture->uploaded.get() : nullptr;
    }
  }
  return calls;
}

bool ShownFrame::WouldShowTheSame(const Frame& frame, const Rect& viewport) {
  const Batch& batch = frame.batch;
  std::vector<Call> calls = CallsOf(batch);
  if (_isKept && frame.fetchAhead.empty() && _background == frame.background && _viewport == viewport &&
      calls == _calls && SameBytes(_vertices, batch.Vertices()) &&
      std::ranges::equal(_indices, batch.Indices()))
    return true;
  // A frame that fetches ahead is recorded but not marked as kept, so the next one is drawn too.
  // Answering false already counts the frame as shown: a caller that then does not draw it must
  // call Forget.
  _isKept = frame.fetchAhead.empty();
  _background = frame.background;
  _viewport = viewport;
  _vertices.assign(batch.Vertices().begin(), batch.Vertices().end());
  _indices.assign(batch.Indices().begin(), batch.Indices().end());
  _calls = std::move(calls);
  return false;
}

}  // namespace engine
