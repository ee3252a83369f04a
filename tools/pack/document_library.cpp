/*
 * Builds documents out of named fragments: whatever a map's `use` names is copied first, then the
 * map's own keys are laid over it. The constructor indexes the styles; Compose then walks a
 * document with Apply, which comes back to itself through ApplyUses, and fills in parameters last,
 * on the merged result. Parsed files stay in `_files` as long as the library, because the styles
 * and the chain point into them.
 */
#include "pack/document_library.h"

#include <algorithm>

#include "pack/error.h"
#include "pack/parameters.h"

namespace pack {
namespace {

constexpr char kUseKey[] = "use";

}  // namespace

DocumentLibrary::DocumentLibrary(std::vector<fs::path> roots) : _roots(std::move(roots)) {
  for (const fs::path& root : _roots) {
    for (const fs::path& file : ListFiles(root / "Styles", ".yaml")) {
      for (const auto& [name, style] : Read(file).items()) {
        if (name == kPlaceKey) continue;
        if (!style.is_object()) throw Error(DisplayName(file), "the style '{}' is not a map", name);
        // This points into `_files`, a std::map that nothing is erased from, so it still holds
        // after other files are added.
        const auto [known, added] = _styles.emplace(name, &style);
        if (!added)
          throw Error(PlaceOf(style), "the style '{}' is also at {}", name, PlaceOf(*known->second));
      }
    }
  }
}

Json DocumentLibrary::Compose(const fs::path& file) {
  const Json& document = Read(file);
  // The document itself opens the chain, so a fragment that leads back to it is caught too.
  Chain chain{&document};
  Json composed;
  Apply(document, composed, chain);
  return FillInParameters(composed);
}

const Json& DocumentLibrary::Read(const fs::path& file) {
  std::unique_lock lock(_mutex);
  if (const auto known = _files.find(file); known != _files.end()) return known->second;
  // Parsing runs unlocked so that threads need not wait for each other. If two parse the same
  // file, emplace keeps the first result and both get that one.
  lock.unlock();
  Json document = ReadYaml(file);
  lock.lock();
  return _files.emplace(file, std::move(document)).first->second;
}

const Json& DocumentLibrary::Find(const Json& name, const Json& user) {
  if (!name.is_string()) throw Error(PlaceOf(user), "'use' takes a name or a list of names");
  const auto& text = name.get_ref<const std::string&>();
  if (const auto style = _styles.find(text); style != _styles.end()) return *style->second;
  for (const fs::path& root : _roots) {
    if (const fs::path file = root / (text + ".yaml"); fs::exists(file)) return Read(file);
  }
  throw Error(PlaceOf(user), "there is no style or template '{}'", text);
}

void DocumentLibrary::Apply(const Json& overrides, Json& target, Chain& chain) {
  if (overrides.is_array()) {
    target = Json::array();
    for (const Json& item : overrides) Apply(item, target.emplace_back(), chain);
    return;
  }
  if (!overrides.is_object()) {
    target = overrides;
    return;
  }
  if (!target.is_object()) target = Json::object();
  // Fragments go in before the map's own keys: over a fragment {a: 1, b: 2}, the keys {b: null, c:
  // 3} leave {a: 1, c: 3}.
  ApplyUses(overrides, target, chain);
  for (const auto& [key, value] : overrides.items()) {
    if (key == kUseKey) continue;
    if (!value.is_null()) {
      Apply(value, target[key], chain);
    } else if (target.erase(key) == 0) {
      throw Error(PlaceOf(overrides), "there is no '{0}' to remove; write '{0}: {{}}' for an empty one", key);
    }
  }
}

void DocumentLibrary::ApplyUses(const Json& user, Json& target, Chain& chain) {
  const auto uses = user.find(kUseKey);
  if (uses == user.end()) return;
  for (const Json& name : uses->is_array() ? *uses : Json::array({*uses})) {
    const Json& fragment = Find(name, user);
    // Only nesting is refused: the fragment leaves the chain after its copy, so two neighbours may
    // use the same one.
    if (std::ranges::count(chain, &fragment) > 0) throw Error(PlaceOf(user), "{} uses itself", name.dump());
    chain.push_back(&fragment);
    Apply(fragment, target, chain);
    chain.pop_back();
  }
}

}  // namespace pack
