/*
 * Loads the SVG files under each root's `Art` folder once, in the constructor, and afterwards only
 * answers questions about them. The constructor gathers ramps into one shared palette and ids into
 * one index; Find, Locate and PaletteFor read these without changing them. A reference that cannot
 * be resolved throws an Error with the place of the element that made it.
 */
#include "pack/art/art_library.h"

#include "pack/error.h"

namespace pack {
namespace {

void DefineRamps(const SvgFile& file, Palette& palette) {
  for (const pugi::xpath_node& match : file.Root().select_nodes("ramp | defs/ramp")) {
    const pugi::xml_node ramp = match.node();
    try {
      // Tones is worked out with the ramps defined so far, so a ramp can build on an earlier one
      // but not on a later one.
      palette.Define(ramp.attribute("name").value(), palette.Tones(ramp.attribute("tones").value()));
    } catch (const std::invalid_argument& error) {
      throw Error(file.PlaceOf(ramp), "{}", error.what());
    }
  }
}

// An element also counts as enclosing itself. The climb ends at a null node above the root, which
// gives false.
bool Encloses(pugi::xml_node outer, pugi::xml_node inner) {
  while (inner && inner != outer) inner = inner.parent();
  return inner == outer;
}

}  // namespace

ArtLibrary::ArtLibrary(const std::vector<fs::path>& roots) : _roots(roots) {
  for (const fs::path& root : roots) {
    for (const fs::path& path : ListFiles(root / "Art", ".svg")) {
      // A deque keeps its elements in place as it grows, so the file pointers kept in `_drawings`
      // stay valid.
      const SvgFile& file = _files.emplace_back(path);
      DefineRamps(file, _palette);
      // Duplicate ids are all kept here; they become an error only when Find is asked for one.
      for (const auto& [id, node] : file.Ids()) _drawings.emplace(id, SvgElement{&file, node});
    }
  }
}

SvgElement ArtLibrary::Find(const std::string& id, const SvgElement& user) const {
  const auto local = user.file->Ids().find(id);
  if (local != user.file->Ids().end() && !Encloses(local->second, user.node))
    return {user.file, local->second};

  const auto [first, end] = _drawings.equal_range(id);
  if (first == end) throw Error(user.Place(), "there is no drawing '{}'", id);
  if (const auto second = std::next(first); second != end) {
    throw Error(user.Place(), "'{}' is both at {} and at {}", id, first->second.Place(),
                second->second.Place());
  }
  return first->second;
}

fs::path ArtLibrary::Locate(const std::string& path, const SvgElement& user) const {
  // The first root that has the file wins, so the order of the roots matters.
  for (const fs::path& root : _roots) {
    if (fs::exists(root / path)) return root / path;
  }
  throw Error(user.Place(), "there is no file '{}'", path);
}

Palette ArtLibrary::PaletteFor(const SvgFile& file) const {
  // Works on a copy, so one file's ramps never reach another file.
  Palette palette = _palette;
  DefineRamps(file, palette);
  return palette;
}

}  // namespace pack
