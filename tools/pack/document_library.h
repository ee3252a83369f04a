#pragma once

#include <map>
#include <mutex>

#include "pack/yaml.h"

namespace pack {

// The styles and documents that `use:` can name. It may be called from several threads at once.
class DocumentLibrary {
 public:
  // Styles and documents are looked for in each of the content folders in turn.
  explicit DocumentLibrary(std::vector<fs::path> roots);

  // A file as the game gets it: every `use`, `with` and `repeat` worked out.
  Json Compose(const fs::path& file);

 private:
  // The fragments being copied, outermost first.
  using Chain = std::vector<const Json*>;

  const Json& Read(const fs::path& file);
  const Json& Find(const Json& name, const Json& user);
  void Apply(const Json& overrides, Json& target, Chain& chain);
  void ApplyUses(const Json& user, Json& target, Chain& chain);

  std::vector<fs::path> _roots;
  std::map<std::string, const Json*> _styles;
  std::mutex _mutex;
  std::map<fs::path, Json> _files;
};

}  // namespace pack
