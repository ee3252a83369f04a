/*
 * Turns one drawing and everything it refers to into the text of a single SVG document. Copy walks
 * the source tree together with CopyAttributes and CopyChildren, replacing colour names by numbers
 * on the way. A reference goes through Fetch or FetchFile to Define, which copies the target into
 * the shared `<defs>` with the same Copy and hands back a new id. Colors travel down the recursion
 * as an argument, so a swap holds for its element, what lies below it and what these fetch by id,
 * but not for siblings.
 */
#include "pack/art/linker.h"

#include "pack/error.h"

namespace pack {
namespace {

constexpr int kDeepestReference = 32;
constexpr std::string_view kUrlStart = "url(#";

// The colours in force at an element.
struct Colors {
  Palette palette;
  // The swaps that led to the palette. A drawing is copied once for each such history.
  std::string history;

  // Appends even an empty swap: from an empty history, "" and then "red:blue" give "||red:blue".
  Colors Swapped(std::string_view swaps) const {
    return {palette.Swapped(swaps), fmt::format("{}|{}", history, swaps)};
  }
  std::string Hex(std::string_view color) const { return ToHex(palette.Color(color)); }
};

// Good for one Link call, since the document, the ids and the fetched copies all build up in its
// members.
class Linker {
 public:
  explicit Linker(const ArtLibrary& library) : _library(library) {
    _root = _document.append_child("svg");
    _defs = _root.append_child("defs");
  }

  std::string Link(const SvgElement& drawing, const Colors& colors) {
    // Puts the ink into the text, so a change of ink changes the result even if no element names
    // it.
    SetAttribute(_root, "ink-color", colors.Hex("ink"));
    // Styles are copied as they are: colour names inside them are not looked up in the palette.
    for (const pugi::xml_node style : drawing.file->Root().children("style")) _root.append_copy(style);
    // A sheet's sprites inherit what its root sets.
    pugi::xml_node sheet = _root.append_child("g");
    const SvgElement root{drawing.file, drawing.file->Root()};
    // The root's own `swap` is skipped here because LinkDrawing has already applied it to
    // `colors`.
    CopyAttributes(root, sheet, colors);
    if (drawing.node == root.node) {
      // The group already bears the root's attributes. Calling Copy on the root would nest a
      // second `<svg>` and apply its swap twice.
      CopyChildren(root, sheet, colors);
    } else {
      Copy(drawing, sheet, colors);
    }
    return ToText(_root);
  }

 private:
  pugi::xml_node Copy(const SvgElement& source, pugi::xml_node parent, const Colors& inherited) {
    pugi::xml_node copy = parent.append_child(source.node.name());
    try {
      // Filled only when the element has a `swap`, so the palette is not copied for every other
      // element.
      std::optional<Colors> swapped;
      if (const auto swaps = source.node.attribute("swap")) swapped = inherited.Swapped(swaps.value());
      const Colors& colors = swapped ? *swapped : inherited;
      CopyAttributes(source, copy, colors);
      CopyChildren(source, copy, colors);
    } catch (const std::invalid_argument& error) {
      // Palette errors carry no position, so the place of the element being copied is added here.
      throw Error(source.Place(), "{}", error.what());
    }
    return copy;
  }

  // Definitions are left behind: they are fetched when something refers to them.
  void CopyChildren(const SvgElement& source, pugi::xml_node copy, const Colors& colors) {
    for (const pugi::xml_node child : source.node.children()) {
      if (child.type() != pugi::node_element) {
        copy.append_copy(child);
      } else if (!IsDefinition(child)) {
        Copy({source.file, child}, copy, colors);
      }
    }
  }

  void CopyAttributes(const SvgElement& source, pugi::xml_node copy, const Colors& colors) {
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
      const std::string_view name = attribute.name();
      const std::string value = attribute.value();
      // An old id could appear twice once a drawing is copied twice; Define gives fetched copies
      // fresh ones. `swap` has done its work by now.
      if (IsOneOf(name, {"id", "swap"}) || name.starts_with("xmlns")) continue;
      if (IsOneOf(name, {"href", "xlink:href"}) && value.starts_with('#')) {
        // The target is copied in the colours of the element that refers to it, so one drawing can
        // appear in several colourings.
        SetAttribute(copy, "href", '#' + Fetch(value.substr(1), source, colors));
      } else if (name == "href" && value.ends_with(".svg")) {
        SetAttribute(copy, "href", '#' + FetchFile(value, source));
      } else if (value.starts_with(kUrlStart)) {
        // For "url(#glow)" the start is 5 long and the bracket is at 9, so 4 characters are taken:
        // "glow".
        const std::string id = value.substr(kUrlStart.size(), value.find(')') - kUrlStart.size());
        SetAttribute(copy, attribute.name(), fmt::format("url(#{})", Fetch(id, source, colors)));
      } else {
        CopyValue(attribute, copy, colors);
      }
    }
  }

  static void CopyValue(pugi::xml_attribute attribute, pugi::xml_node copy, const Colors& colors) {
    const std::string_view name = attribute.name();
    const std::string value = attribute.value();
    if (name == "solid") {
      if (!IsShape(copy)) {
        throw std::invalid_argument(fmt::format("a <{}> cannot be a solid", copy.name()));
      }
      // One colour text becomes three numbers, in the order light, base, shade.
      const Ramp ramp = colors.palette.Tones(value);
      SetAttribute(copy, "solid",
                   fmt::format("{} {} {}", ToHex(ramp.light), ToHex(ramp.base), ToHex(ramp.shade)));
    } else if (name == "ink" || name == "line") {
      SetStroke(copy, value, colors);
      // A `line` is an `ink` without a fill: "red 2" gives a red stroke of width 2 and fill
      // "none".
      if (name == "line") SetAttribute(copy, "fill", "none");
    } else if (IsOneOf(name, {"fill", "stroke", "stop-color", "flood-color", "color"}) &&
               !IsOneOf(value, {"none", "inherit", "currentColor", "transparent", "black"}) &&
               !value.starts_with("rgb")) {
      // Whatever the conditions above did not let through must be a colour that the palette can
      // read, or Hex throws.
      SetAttribute(copy, attribute.name(), colors.Hex(value));
    } else {
      SetAttribute(copy, attribute.name(), value);
    }
  }

  // Takes a colour, a width or both; the colour is ink unless given.
  static void SetStroke(pugi::xml_node copy, std::string_view stroke, const Colors& colors) {
    SetAttribute(copy, "stroke", colors.Hex("ink"));
    for (const std::string& word : Words(stroke)) {
      // A word that starts with a digit or a dot is a width, so "1.5" sets the width and leaves
      // the stroke in ink.
      if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.') {
        SetAttribute(copy, "stroke-width", word);
      } else {
        SetAttribute(copy, "stroke", colors.Hex(word));
      }
    }
  }

  // Copies what an id names into the definitions, unless it is there already, and returns its new id.
  std::string Fetch(const std::string& id, const SvgElement& user, const Colors& colors) {
    return Define(_library.Find(id, user), id, user, colors);
  }

  // The same for all that another file draws, in that file's own colours.
  std::string FetchFile(const std::string& path, const SvgElement& user) {
    // Each file is parsed once per Linker. A map keeps its elements in place, so the pointer to
    // the file in SvgElement stays valid.
    const SvgFile& file = _files.try_emplace(path, _library.Locate(path, user)).first->second;
    // The path serves as the history, so all uses of the file share one copy, and swaps at the
    // user do not reach into it.
    return Define({&file, file.Root()}, path, user, {_library.PaletteFor(file), path});
  }

  std::string Define(const SvgElement& target, const std::string& id, const SvgElement& user,
                     const Colors& colors) {
    // The same target under another history has other colours and so needs a copy of its own.
    const std::pair key(target.node, colors.history);
    if (const auto known = _fetched.find(key); known != _fetched.end()) return known->second;
    // A target enters `_fetched` only when its copy is finished, so a circle of references is
    // never found there and goes deeper until this limit stops it.
    if (++_depth > kDeepestReference) throw Error(user.Place(), "'{}' refers to itself", id);
    pugi::xml_node copy = Copy(target, _defs, colors);
    // A nested `<svg>` would open a viewport of its own; a group draws in the user's coordinates.
    if (target.node == target.file->Root()) copy.set_name("g");
    --_depth;
    // Numbered after the copy, because copying may define other targets first: if the target
    // refers to one new drawing, that one gets d0 and the target d1.
    const std::string newId = fmt::format("d{}", _fetched.size());
    SetAttribute(copy, "id", newId);
    return _fetched[key] = newId;
  }

  const ArtLibrary& _library;
  pugi::xml_document _document;
  pugi::xml_node _root;
  pugi::xml_node _defs;
  std::map<std::pair<pugi::xml_node, std::string>, std::string> _fetched;
  std::map<std::string, SvgFile> _files;
  int _depth = 0;
};

}  // namespace

std::string LinkDrawing(const SvgElement& drawing, std::string_view swaps, const ArtLibrary& library) {
  const Colors colors{library.PaletteFor(*drawing.file)};
  const std::string_view sheetSwaps = drawing.file->Root().attribute("swap").value();
  // The sheet's swaps come first and the caller's work on their result: "red:blue" and then
  // "blue:green" leave red with the old blue. A new Linker starts its ids at d0, so the text does
  // not depend on what was linked before.
  return Linker(library).Link(drawing, colors.Swapped(sheetSwaps).Swapped(swaps));
}

}  // namespace pack
