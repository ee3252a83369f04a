#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace engine {

// Something loaded from content, shared and never changed. Each class of asset has
//   static AssetPtr<T> Load(const std::string& path);
// which reads through Assets() and throws ContentError.
class Asset {
 public:
  virtual ~Asset() = default;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

// A set of files by asset path: a package, or a test's own.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual bool Contains(std::string_view path) const = 0;
  // Throws ContentError if the file is damaged.
  virtual std::string Read(std::string_view path) const = 0;
  // The same bytes handed over in order, a piece at a time, so that a source that can unpack them bit by bit
  // needs no buffer of their whole size. Throws ContentError, possibly after some pieces were handed over.
  virtual void ReadInPieces(std::string_view path, const std::function<void(std::string_view)>& piece) const {
    piece(Read(path));
  }
  virtual std::vector<std::string> Paths() const = 0;
};

// Loads assets from the mounted sources. An asset stays loaded, and is loaded only once, while anything holds
// it.
class AssetLibrary : public Object {
 public:
  AssetLibrary();

  // A later source hides the same paths of an earlier one.
  void Mount(std::shared_ptr<const AssetSource> source);
  void Unmount(const std::shared_ptr<const AssetSource>& source);

  bool Contains(std::string_view path) const { return SourceOf(path) != nullptr; }
  std::vector<std::string> Paths() const;
  std::string Read(std::string_view path) const;
  void ReadInPieces(std::string_view path, const std::function<void(std::string_view)>& piece) const;
  Json ReadJson(std::string_view path) const { return Json::Parse(Read(path), path); }

  // Throws ContentError.
  template <class T>
  AssetPtr<T> Load(const std::string& path) {
    if (auto loaded = FindLoaded<T>(path)) return loaded;
    AssetPtr<T> asset = T::Load(path);
    _loaded[path] = asset;
    return asset;
  }

  // Logs the error and gives null where Load would throw.
  template <class T>
  AssetPtr<T> TryLoad(const std::string& path) {
    AssetPtr<T> asset;
    Guarded([&] { asset = Load<T>(path); });
    return asset;
  }

  // Completes at once if the asset is loaded, otherwise next frame in request order; with null on failure.
  template <class T>
  void LoadAsync(const std::string& path, Callback<void(AssetPtr<T>)> done) {
    if (auto loaded = FindLoaded<T>(path)) return done(std::move(loaded));
    Enqueue({this, [this, path, done = std::move(done)] { done(TryLoad<T>(path)); }});
  }

  template <class T>
  AssetPtr<T> FindLoaded(const std::string& path) const {
    const auto found = _loaded.find(path);
    return found == _loaded.end() ? nullptr : std::dynamic_pointer_cast<const T>(found->second.lock());
  }

  // Forgets the paths whose assets nothing holds any more.
  void UnloadUnused();
  // Does a piece of loading next frame, after those queued before it.
  void Enqueue(Action load);

 private:
  struct QueuedLoad {
    int64_t frame;
    Action load;
  };

  const AssetSource* SourceOf(std::string_view path) const;
  // Throws ContentError if there is none.
  const AssetSource& SourceFor(std::string_view path) const;
  void RunQueuedLoads();

  std::vector<std::shared_ptr<const AssetSource>> _sources;
  std::unordered_map<std::string, std::weak_ptr<const Asset>> _loaded;
  std::vector<QueuedLoad> _queue;
};

inline AssetLibrary& Assets() { return Service<AssetLibrary>(); }

// A file's bytes as they are.
struct TextAsset : Asset {
  static AssetPtr<TextAsset> Load(const std::string& path);

  std::string text;
};

// Tells the content check which class loads the files below a folder.
struct AssetKind {
  AssetPtr<Asset> (*load)(const std::string& path);
};

}  // namespace engine

#define REGISTER_ASSET(Type, folder)                                             \
  REGISTER(::engine::AssetKind, folder,                                          \
           {[](const std::string& path) -> ::engine::AssetPtr<::engine::Asset> { \
             return ::engine::Assets().Load<Type>(path);                         \
           }})
