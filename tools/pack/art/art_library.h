#pragma once

#include <deque>
#include <optional>

#include "pack/art/palette.h"
#include "pack/art/svg_file.h"

namespace pack {

// An element with the file it was written in.
struct SvgElement {
  const SvgFile* file = nullptr;
  pugi::xml_node node;

  std::string Place() const { return file->PlaceOf(node); }
};

// The drawings and ramps under `Art/`, which any art file may refer to.
class ArtLibrary {
 public:
  // Reads the `Art` folder of each of the content folders.
  explicit ArtLibrary(const std::vector<fs::path>& roots);

  // What an id means where `user` stands: the element in the same file, else the library's. An element that
  // encloses `user` is passed over, so a sprite may bear the name of the drawing it shows.
  SvgElement Find(const std::string& id, const SvgElement& user) const;

  // The file that `user` means by a path from a content folder.
  fs::path Locate(const std::string& path, const SvgElement& user) const;

  // The library's ramps and those that the file defines for itself.
  Palette PaletteFor(const SvgFile& file) const;

 private:
  std::vector<fs::path> _roots;
  std::deque<SvgFile> _files;
  std::multimap<std::string, SvgElement> _drawings;
  Palette _palette;
};

}  // namespace pack
