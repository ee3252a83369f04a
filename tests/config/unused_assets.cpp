#include "config/unused_assets.h"

#include <fstream>
#include <map>

#include "engine/animation/rig.h"
#include "engine/render/atlas.h"

namespace test {
namespace {

using namespace engine;

constexpr std::string_view kRigParts = "/Parts";

std::string_view WithoutTrailing(std::string_view text, std::string_view characters) {
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string> SpritesOf(const std::string& atlasPath) {
  const AtlasPtr atlas = Assets().Load<Atlas>(atlasPath);
  std::vector<std::string> paths;
  for (const auto& [name, sprite] : atlas->Sprites()) paths.push_back(atlasPath + "/" + name);
  return paths;
}

// What has not been reached yet, and the names that would reach it.
class UsageSearch {
 public:
  explicit UsageSearch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      const bool isAtlasPage = path.find('#') != std::string::npos;
      if (path.starts_with("Atlas/") && !isAtlasPage) {
        for (const std::string& sprite : SpritesOf(path)) Add(sprite);
      } else if (path.ends_with(kRigParts)) {
        AddRigParts(path);
      } else if (!isAtlasPage) {
        Add(path);
      }
    }
  }

  void Mention(std::string_view name) { ReachAll(_byName, name); }
  void MentionSeries(std::string_view stem) { ReachAll(_byStem, stem); }
  std::vector<std::string> Unreached() const { return {_unreached.begin(), _unreached.end()}; }

 private:
  using Index = std::multimap<std::string, std::string, std::less<>>;

  void Add(const std::string& path) {
    _unreached.insert(path);
    for (size_t start = 0; start != std::string::npos;) {
      AddName(std::string_view(path).substr(start), path);
      const size_t slash = path.find('/', start);
      start = slash == std::string::npos ? slash : slash + 1;
    }
  }

  void AddName(std::string_view name, const std::string& path) {
    _byName.emplace(name, path);
    const std::string_view rigSuffix = Rig::kPathSuffix;
    if (name.ends_with(rigSuffix)) _byName.emplace(name.substr(0, name.size() - rigSuffix.size()), path);
    const std::string_view stem = WithoutTrailing(name, "0123456789_");
    if (stem != name && !stem.empty() && !stem.ends_with('/')) _byStem.emplace(stem, path);
  }

  // Parts have names such as "head", so only their whole paths count.
  void AddRigParts(const std::string& atlas) {
    for (const std::string& path : SpritesOf(atlas)) {
      _unreached.insert(path);
      _byName.emplace(path, path);
    }
  }

  void ReachAll(const Index& index, std::string_view name) {
    for (auto [entry, end] = index.equal_range(name); entry != end; ++entry) {
      if (_unreached.erase(entry->second) > 0 && Assets().Contains(entry->second)) Follow(entry->second);
    }
  }

  void Follow(const std::string& path) {
    const std::string bytes = Assets().Read(path);
    if (bytes.starts_with('{')) MentionPathsIn(Json::Parse(bytes, path));
    if (path.ends_with(Rig::kPathSuffix)) MentionPartsOf(*Assets().Load<Rig>(path));
  }

  void MentionPathsIn(const Json& json) {
    if (json.IsString() && json.String().find('/') != std::string::npos) Mention(json.String());
    for (const Json& item : json.Items()) MentionPathsIn(item);
  }

  void MentionPartsOf(const Rig& rig) {
    const std::string atlas = rig.path.substr(0, rig.path.rfind('/')).append(kRigParts);
    for (const Skin& skin : rig.skins) {
      for (const Skin::Picture& picture : skin.pictures) {
        if (picture.sprite) Mention(atlas + "/" + picture.sprite->name);
      }
    }
  }

  std::set<std::string> _unreached;
  Index _byName;
  Index _byStem;
};

// The string literals of one line of C++, up to its comment.
std::vector<std::string_view> LiteralsOf(std::string_view line) {
  std::vector<std::string_view> literals;
  for (size_t at = 0; at < line.size() && line.substr(at, 2) != "//"; ++at) {
    if (line[at] != '"') continue;
    const size_t start = ++at;
    while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
    literals.push_back(line.substr(start, at - start));
  }
  return literals;
}

void MentionNamesIn(const std::filesystem::path& source, UsageSearch& search) {
  constexpr std::string_view kClass = "class ";
  std::ifstream file(source);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(kClass)) {
      const std::string rest = line.substr(kClass.size());
      search.Mention("Prefab/UI/" + rest.substr(0, rest.find(' ')));
    }
    for (const std::string_view literal : LiteralsOf(line)) {
      search.Mention(literal);
      search.MentionSeries(WithoutTrailing(literal.substr(0, literal.find('{')), "_"));
    }
  }
}

}  // namespace

std::vector<std::string> FindUnusedAssets(const std::vector<std::string>& paths,
                                          const std::set<std::string>& namedByTables,
                                          const std::filesystem::path& sources) {
  UsageSearch search(paths);
  for (const std::string& path : namedByTables) search.Mention(path);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (entry.is_regular_file()) MentionNamesIn(entry.path(), search);
  }
  return search.Unreached();
}

}  // namespace test
