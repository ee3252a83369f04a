#include "engine/assets/package_format.h"
#include "pack/art/art_library.h"
#include "pack/art/page_layout.h"
#include "pack/art/rasterize.h"
#include "pack/art/sprite_source.h"
#include "pack/error.h"
#include "pack/parallel.h"
#include "pack/plan.h"
#include "pack/steps.h"
#include "pack/yaml.h"

namespace pack {
namespace {

// Raise it when the same drawing comes out differently, so that cached atlases are made again.
constexpr int kRevision = 3;
// How far a sprite's edge is repeated around it, so that filtering never reads its neighbour.
constexpr int kBleed = 2;

// The sprites that are packed together. A picture is an atlas of one sprite that fills its page, so it can
// tile.
struct AtlasSource {
  std::string path;
  bool picture = false;
  std::vector<SpriteSource> sprites;
};

// The atlas that a file's sprites go into, or nothing if each is a picture.
std::optional<std::string> AtlasPath(const Source& source) {
  const std::string path = source.AssetPath();
  const std::string owner = path.substr(0, path.find('/', path.find('/') + 1));
  if (path.starts_with("Atlas/")) return owner;
  if (path.starts_with("Skeleton/")) return owner + "/Parts";
  return std::nullopt;
}

// In the game's terms: y is up, so `bounds` starts at the lower left corner.
Json DescribeSprite(const SpriteSource& sprite, const Raster& raster, std::size_t page, int x, int y) {
  const Box& box = raster.bounds;
  return {{"name", sprite.name},
          {"page", page},
          {"pixels", {x, y, raster.bitmap.Width(), raster.bitmap.Height()}},
          {"bounds", {box.x, -box.y - box.height, box.width, box.height}},
          {"slice", sprite.slice}};
}

// The sprites of each set of pages, by their places in the atlas: the main pages first, then the others in
// the order in which their first sprites come.
std::vector<std::vector<std::size_t>> PageGroups(const AtlasSource& atlas) {
  std::vector<std::string> names{""};
  std::vector<std::vector<std::size_t>> groups(1);
  for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
    const std::string& page = atlas.sprites[i].page;
    auto found = std::ranges::find(names, page);
    if (found == names.end()) {
      groups.emplace_back();
      found = names.insert(names.end(), page);
    }
    groups[std::distance(names.begin(), found)].push_back(i);
  }
  if (groups.front().empty()) groups.erase(groups.begin());
  return groups;
}

std::vector<Asset> MakeAtlas(const AtlasSource& atlas) {
  const int bleed = atlas.picture ? 0 : kBleed;
  std::vector<Raster> rasters(atlas.sprites.size());
  std::vector<PixelRect> cells(rasters.size());
  ForEachInParallel(rasters.size(), [&](std::size_t i) {
    rasters[i] = Rasterize(atlas.sprites[i]);
    cells[i] = {0, 0, rasters[i].bitmap.Width() + 2 * bleed, rasters[i].bitmap.Height() + 2 * bleed};
    if (std::max(cells[i].width, cells[i].height) > kLargestPage) {
      throw Error(atlas.sprites[i].place, "it is over {} pixels long; lower its raster", kLargestPage);
    }
  });

  std::vector<Asset> assets;
  Json description = {
      {"kind", atlas.picture ? "picture" : "atlas"}, {"pages", Json::array()}, {"sprites", Json::array()}};
  for (const std::vector<std::size_t>& group : PageGroups(atlas)) {
    std::vector<PixelRect> ofGroup;
    ofGroup.reserve(group.size());
    for (const std::size_t i : group) ofGroup.push_back(cells[i]);
    for (const PageLayout& layout : LayOutPages(ofGroup)) {
      Bitmap page(layout.width, layout.height);
      for (const auto& [cell, x, y] : layout.cells) {
        const std::size_t i = group[cell];
        page.Stamp(rasters[i].bitmap, x + bleed, y + bleed, bleed);
        description["sprites"].push_back(
            DescribeSprite(atlas.sprites[i], rasters[i], assets.size(), x + bleed, y + bleed));
      }
      description["pages"].push_back({layout.width, layout.height});
      assets.push_back({engine::AtlasPagePath(atlas.path, static_cast<int>(assets.size())), page.ToRgba()});
    }
  }
  assets.push_back({atlas.path, description.dump()});
  return assets;
}

// A sprite's settings need no mention: they are attributes in its drawing.
std::string Inputs(const AtlasSource& atlas) {
  std::string inputs = fmt::format("art {} {} {}", kRevision, atlas.path, atlas.picture);
  for (const SpriteSource& sprite : atlas.sprites)
    inputs += sprite.name + sprite.page + engine::ContentHash(sprite.drawing);
  return inputs;
}

void AddSprite(SpriteSource sprite, const Source& source, std::map<std::string, AtlasSource>& atlases) {
  const std::optional<std::string> shared = AtlasPath(source);
  const std::string path = shared.value_or(fs::path(source.path).replace_filename(sprite.name));
  AtlasSource& atlas = atlases.try_emplace(path, AtlasSource{path, !shared}).first->second;
  for (const SpriteSource& other : atlas.sprites) {
    if (other.name == sprite.name)
      throw Error(sprite.place, "the sprite '{}' is also at {}", sprite.name, other.place);
  }
  atlas.sprites.push_back(std::move(sprite));
}

}  // namespace

void PlanArt(Plan& plan) {
  const ArtLibrary library(plan.Roots());
  const std::vector<Source> sources = plan.Take("", ".svg");
  std::vector<std::vector<SpriteSource>> sheets(sources.size());
  ForEachInParallel(sources.size(),
                    [&](std::size_t i) { sheets[i] = ReadSprites(sources[i].file, library); });

  std::map<std::string, AtlasSource> atlases;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    for (SpriteSource& sprite : sheets[i]) AddSprite(std::move(sprite), sources[i], atlases);
  }
  for (auto& entry : atlases) {
    plan.Add({Inputs(entry.second), [atlas = std::move(entry.second)] { return MakeAtlas(atlas); }});
  }
}

}  // namespace pack
