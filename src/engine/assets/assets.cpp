/*
 * Looks up asset files in the mounted sources and runs queued loads in the Loads phase. Reads go
 * through SourceFor, which throws for an unknown path, while SourceOf gives null.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <ranges>
#include <set>

#include "engine/core/time.h"

namespace engine {

AssetLibrary::AssetLibrary() {
  Runtime::Current().On(Phase::Loads).Add({this, &AssetLibrary::RunQueuedLoads});
}

void AssetLibrary::Mount(std::shared_ptr<const AssetSource> source) { _sources.push_back(std::move(source)); }

void AssetLibrary::Unmount(const std::shared_ptr<const AssetSource>& source) { std::erase(_sources, source); }

const AssetSource* AssetLibrary::SourceOf(std::string_view path) const {
  // Goes backwards, so that the source mounted last wins.
  for (auto source = _sources.rbegin(); source != _sources.rend(); ++source) {
    if ((*source)->Contains(path)) return source->get();
  }
  return nullptr;
}

std::vector<std::string> AssetLibrary::Paths() const {
  // A set, because several sources may hold the same path; it also sorts the result.
  std::set<std::string> paths;
  for (const auto& source : _sources) {
    for (std::string& path : source->Paths()) paths.insert(std::move(path));
  }
  return {paths.begin(), paths.end()};
}

const AssetSource& AssetLibrary::SourceFor(std::string_view path) const {
  const AssetSource* source = SourceOf(path);
  if (!source) throw ContentError(fmt::format("there is no asset \"{}\"", path));
  return *source;
}

std::string AssetLibrary::Read(std::string_view path) const { return SourceFor(path).Read(path); }

void AssetLibrary::ReadInPieces(std::string_view path,
                                const std::function<void(std::string_view)>& piece) const {
  SourceFor(path).ReadInPieces(path, piece);
}

void AssetLibrary::UnloadUnused() {
  std::erase_if(_loaded, [](const auto& entry) { return entry.second.expired(); });
}

void AssetLibrary::Enqueue(Action load) { _queue.push_back({Time::Frame(), std::move(load)}); }

void AssetLibrary::RunQueuedLoads() {
  // The queue is in frame order, so the first load from this frame ends the loop. One that a
  // running load adds therefore waits as well.
  while (!_queue.empty() && _queue.front().frame < Time::Frame()) {
    // Taken out of the queue before it runs, because it may enqueue more and so move the queue's
    // storage.
    const Action load = std::move(_queue.front().load);
    _queue.erase(_queue.begin());
    Guarded(load);
  }
}

AssetPtr<TextAsset> TextAsset::Load(const std::string& path) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = Assets().Read(path);
  return asset;
}

}  // namespace engine
