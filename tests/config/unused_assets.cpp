/*
 * Finds the assets that neither the tables nor the sources lead to. A UsageSearch starts with all
 * paths unreached and indexes the names that may stand for them; each mention then strikes paths
 * off and follows the names inside those assets in turn. All paths must be indexed before the
 * first mention, and the assets must be mounted, since atlases, rigs and templates are read on the
 * way.
 */
#include "config/unused_assets.h"

#include <fstream>
#include <map>

#include "engine/animation/rig.h"
#include "engine/render/atlas.h"

namespace test {
namespace {

using namespace engine;

constexpr std::string_view kRigParts = "/Parts";

std::vector<std::string> SpritesOf(const std::string& atlasPath) {
  const AtlasPtr atlas = Assets().Load<Atlas>(atlasPath);
  std::vector<std::string> paths;
  for (const auto& [name, sprite] : atlas->Sprites()) paths.emplace_back(atlasPath).append("/").append(name);
  return paths;
}

// What has not been reached yet, and the names that would reach it.
class UsageSearch {
 public:
  // An atlas is judged by its sprites, so neither it nor its pages, which have '#' in their paths,
  // are reported themselves.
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

  // One name may stand for several paths, and all are reached. Reach can come back here while this
  // loop runs, which is sound because _byName no longer changes after the constructor.
  void Mention(std::string_view name) {
    for (auto [entry, end] = _byName.equal_range(name); entry != end; ++entry) Reach(entry->second);
  }

  // A folder alone does not count: the rows or other strings must say what is in it.
  void MentionStart(std::string_view start) {
    if (start.empty() || start.ends_with('/')) return;
    // Names are sorted, so those with this start lie together and the first other name ends the
    // search.
    for (auto entry = _byName.lower_bound(start); entry != _byName.end(); ++entry) {
      if (!entry->first.starts_with(start)) break;
      // The rest of the name must stay in the same folder: "Prefab/UI/Ce" does not reach
      // "Prefab/UI/Cell/Item".
      if (entry->first.find('/', start.size()) == std::string::npos) Reach(entry->second);
    }
  }

  std::vector<std::string> Unreached() const { return {_unreached.begin(), _unreached.end()}; }

 private:
  void Add(const std::string& path) {
    _unreached.insert(path);
    // Every tail of the path becomes a name: "Audio/Click" is found as "Audio/Click" and as
    // "Click".
    for (size_t start = 0; start != std::string::npos;) {
      AddName(std::string_view(path).substr(start), path);
      const size_t slash = path.find('/', start);
      start = slash == std::string::npos ? slash : slash + 1;
    }
  }

  void AddName(std::string_view name, const std::string& path) {
    _byName.emplace(name, path);
    const std::string_view rigSuffix = Rig::kPathSuffix;
    // A rig can also be named without its suffix.
    if (name.ends_with(rigSuffix)) _byName.emplace(name.substr(0, name.size() - rigSuffix.size()), path);
  }

  // Parts have names such as "head", so only their whole paths count.
  void AddRigParts(const std::string& atlas) {
    for (const std::string& path : SpritesOf(atlas)) {
      _unreached.insert(path);
      _byName.emplace(path, path);
    }
  }

  void Reach(const std::string& path) {
    // A path reached before is not read again, which also ends circles of assets that name each
    // other. A path that is no asset by itself has no content to follow.
    if (_unreached.erase(path) == 0 || !Assets().Contains(path)) return;
    const std::string bytes = Assets().Read(path);
    if (bytes.starts_with('{')) MentionPathsIn(Json::Parse(bytes, path));
    if (path.ends_with(Rig::kPathSuffix)) MentionPartsOf(*Assets().Load<Rig>(path));
  }

  // A template that was copied into another shows as the place where those objects were written.
  void MentionPathsIn(const Json& json) {
    const std::string_view file = json.Place().substr(0, json.Place().rfind(".yaml"));
    if (const size_t start = file.rfind("Prefab/"); start != file.npos) Mention(file.substr(start));
    // Only strings with a slash count here, so a plain word in a template keeps no asset of that
    // name.
    if (json.IsString() && json.String().find('/') != std::string::npos) Mention(json.String());
    for (const Json& item : json.Items()) MentionPathsIn(item);
  }

  void MentionPartsOf(const Rig& rig) {
    // The atlas lies beside the rig: a rig in "Prefab/Hero/" takes its pictures from
    // "Prefab/Hero/Parts".
    const std::string atlas = rig.path.substr(0, rig.path.rfind('/')).append(kRigParts);
    for (const Skin& skin : rig.skins) {
      for (const Skin::Picture& picture : skin.pictures) {
        if (picture.sprite) Mention(atlas + "/" + picture.sprite->name);
      }
    }
  }

  std::set<std::string> _unreached;
  // The transparent comparison lets a string_view be looked up without making a string.
  std::multimap<std::string, std::string, std::less<>> _byName;
};

// Mentions the string literals of one line of C++, up to its comment.
void MentionLiterals(std::string_view line, UsageSearch& search) {
  for (size_t at = 0; at < line.size() && line.substr(at, 2) != "//"; ++at) {
    if (line[at] != '"') continue;
    const size_t start = ++at;
    while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
    // A literal that does not close on its line is dropped.
    if (at >= line.size()) return;
    const std::string_view literal = line.substr(start, at - start);
    const size_t placeholder = literal.find('{');
    // Text built at run time is known only by its start: "Icon/Gun{}" reaches all names that begin
    // with "Icon/Gun". Without a placeholder, the whole literal before the plus is the start.
    if (placeholder != std::string_view::npos || line.substr(at + 1).starts_with(" +")) {
      search.MentionStart(literal.substr(0, placeholder));
    } else {
      search.Mention(literal);
    }
  }
}

void MentionNamesIn(const std::filesystem::path& source, UsageSearch& search) {
  constexpr std::string_view kClass = "class ";
  std::ifstream file(source);
  for (std::string line; std::getline(file, line);) {
    // A class that begins its line uses the template of its name: "class Shop" mentions
    // "Prefab/UI/Shop" and "Prefab/UI/Cell/Shop".
    if (line.starts_with(kClass)) {
      const std::string rest = line.substr(kClass.size());
      for (const char* folder : {"Prefab/UI/", "Prefab/UI/Cell/"})
        search.Mention(folder + rest.substr(0, rest.find(' ')));
    }
    MentionLiterals(line, search);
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
  // The paths come out sorted, as the set holds them.
  return search.Unreached();
}

}  // namespace test
