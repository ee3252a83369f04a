/*
 * Reads the sprites of an SVG file together with the settings that decide how each is drawn.
 * ReadSprites picks the top-level elements that draw something, ReadVariants makes one sprite of
 * an element or one for each listed ramp, and ReadSprite links the drawing and reads its settings,
 * most of which fall back to the sheet's root.
 */
#include "pack/art/sprite_source.h"

#include <algorithm>

#include "pack/art/linker.h"
#include "pack/error.h"

namespace pack {
namespace {

constexpr double kDefaultRaster = 0.75;

// A sprite's own setting, or else its sheet's.
pugi::xml_attribute Setting(const SvgElement& sprite, const char* name) {
  const pugi::xml_attribute own = sprite.node.attribute(name);
  return own ? own : sprite.file->Root().attribute(name);
}

std::optional<Box> ReadBox(const SvgElement& sprite) {
  const pugi::xml_attribute viewBox = sprite.node.attribute("viewBox");
  // A viewBox counts only on the sprite's own element, while a box may come from the sheet. With
  // "none" an element does without its sheet's box.
  const std::string text = (viewBox ? viewBox : Setting(sprite, "box")).value();
  if (text.empty() || text == "none") return std::nullopt;
  const std::vector<double> n = Numbers(text);
  Box box;
  if (n.size() == 4) box = {n[0], n[1], n[2], n[3]};
  // Centred on the origin: "120 80" gives -60 -40 120 80, and "100" gives -50 -50 100 100.
  if (n.size() == 1 || n.size() == 2) box = {-n.front() / 2, -n.back() / 2, n.front(), n.back()};
  if (box.width <= 0 || box.height <= 0)
    throw std::invalid_argument("a box is 'x y width height' or 'width height'");
  return box;
}

std::array<double, 4> ReadSlice(const SvgElement& sprite) {
  const std::vector<double> n = Numbers(Setting(sprite, "slice").as_string("0"));
  if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
  // "20 10" gives 20 at the sides and 10 at the top and bottom. Without the setting, all four are
  // 0.
  if (n.size() == 1 || n.size() == 2) return {n.front(), n.back(), n.front(), n.back()};
  throw std::invalid_argument("a slice is 'left top right bottom', 'sides ends' or one number");
}

SpriteSource ReadSprite(const SvgElement& element, std::string name, std::string_view swaps,
                        const ArtLibrary& library) {
  SpriteSource sprite{.name = std::move(name), .place = element.Place()};
  try {
    sprite.drawing = LinkDrawing(element, swaps, library);
    sprite.box = ReadBox(element);
    sprite.slice = ReadSlice(element);
  } catch (const std::invalid_argument& error) {
    throw Error(sprite.place, "{}", error.what());
  }
  // Without a box there is nothing to fit the drawing into, and the setting is ignored.
  if (const pugi::xml_attribute fit = Setting(element, "fit"); fit && sprite.box)
    sprite.fit = fit.as_double();
  sprite.raster = Setting(element, "raster").as_double(kDefaultRaster);
  sprite.page = Setting(element, "page").as_string();
  // Trimming divides by the raster, so 0 must not get through; text that is no number also reads
  // as 0.
  if (sprite.raster <= 0) throw Error(sprite.place, "the raster must be above 0");
  return sprite;
}

// Replaces the first occurrence only, and returns the text unchanged if there is none.
std::string Replaced(std::string text, std::string_view placeholder, std::string_view value) {
  const std::size_t at = text.find(placeholder);
  return at == std::string::npos ? text : text.replace(at, placeholder.size(), value);
}

// `variants="gold red"` on the id "button_{ramp}" gives button_gold as drawn, and button_red with red for
// gold.
void ReadVariants(const SvgElement& element, const ArtLibrary& library, std::vector<SpriteSource>& sprites) {
  const std::string id = element.node.attribute("id").value();
  if (id.find('{') == std::string::npos) return sprites.push_back(ReadSprite(element, id, "", library));
  const std::vector<std::string> ramps = Words(Setting(element, "variants").value());
  if (ramps.empty()) throw Error(element.Place(), "'{}' needs a list of variants", id);
  for (std::size_t i = 0; i < ramps.size(); ++i) {
    // The number counts from 1: the id "chip_{n}" with two variants gives chip_1 and chip_2.
    const std::string name = Replaced(Replaced(id, "{ramp}", ramps[i]), "{n}", std::to_string(i + 1));
    sprites.push_back(ReadSprite(element, name, ramps.front() + ':' + ramps[i], library));
  }
}

}  // namespace

std::vector<SpriteSource> ReadSprites(const fs::path& file, const ArtLibrary& library) {
  // The nodes below belong to this document and are valid only while it lives. The sprites
  // returned hold strings of their own.
  const SvgFile svg(file);
  std::vector<pugi::xml_node> drawn;
  std::ranges::copy_if(svg.Root().children(), std::back_inserter(drawn), [](pugi::xml_node node) {
    return node.type() == pugi::node_element && !IsDefinition(node);
  });
  const auto named = [](pugi::xml_node node) { return !node.attribute("id").empty(); };
  // A single id makes the file a sheet, and then a drawn element without one is an error.
  if (!drawn.empty() && std::ranges::none_of(drawn, named))
    return {ReadSprite({&svg, svg.Root()}, file.stem(), "", library)};

  std::vector<SpriteSource> sprites;
  for (const pugi::xml_node node : drawn) {
    if (!named(node)) throw Error(svg.PlaceOf(node), "in a sheet, each top-level element needs an id");
    ReadVariants({&svg, node}, library, sprites);
  }
  return sprites;
}

}  // namespace pack
