#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/files.h"

namespace pack {

// What the game loads by `path`.
struct Asset {
  std::string path;
  std::string bytes;
};

// A file of the content folder.
struct Source {
  fs::path file;
  // From the content folder, with the extension: "Prefab/UI/MainView.yaml".
  std::string path;

  // The path without the extension.
  std::string AssetPath() const { return fs::path(path).replace_extension(); }
};

// A piece of work. Jobs run side by side after every step has returned, so `make` owns what it uses.
struct Job {
  // Any text that changes whenever the result would: a name for the recipe with a revision number, the asset
  // paths, the sources' text. With it the result is cached; when it is empty the job runs in every build.
  std::string inputs;
  std::function<std::vector<Asset>()> make;
};

// The work that makes one package. Each step takes the files it understands and adds jobs for them.
class Plan {
 public:
  // `shared` is another content folder whose styles, templates and art this one may use, or empty.
  explicit Plan(const fs::path& content, const fs::path& shared = {});

  // Claims, in sorted order, the files not yet taken whose path starts and ends as given.
  std::vector<Source> Take(std::string_view prefix, std::string_view suffix = "");
  void Add(Job job) { _jobs.push_back(std::move(job)); }
  // Makes the package depend on a file outside the content folders.
  void Watch(fs::path file) { _watched.push_back(std::move(file)); }

  // The content folder, then the shared one if there is one.
  const std::vector<fs::path>& Roots() const { return _roots; }
  const std::vector<Job>& Jobs() const { return _jobs; }
  const std::vector<fs::path>& Watched() const { return _watched; }

 private:
  std::vector<fs::path> _roots;
  std::vector<Source> _untaken;
  std::vector<Job> _jobs;
  std::vector<fs::path> _watched;
};

}  // namespace pack
