/*
 * Draws the sprites of an SVG file, or of a folder of them, onto a single PNG contact sheet.
 * WritePreview turns each file into tiles, each a bitmap with its guide lines; Arrange then gives
 * the tiles their places, and only after that are they painted. Bounds and guides stay in the
 * drawing's units until PaintGuides converts them, so they hold at whatever scale a tile was
 * rasterized.
 */
#include "pack/art/preview.h"

#include <algorithm>
#include <cmath>

#include "pack/art/art_library.h"
#include "pack/art/rasterize.h"
#include "pack/art/sprite_source.h"
#include "pack/error.h"
#include "pack/parallel.h"

namespace pack {
namespace {

constexpr int kSheetWidth = 1800;
constexpr double kLargestTile = 1100;
constexpr int kGap = 14;
constexpr int kFontSize = 16;
constexpr int kLetterWidth = 9;
constexpr int kLineHeight = 18;
constexpr double kGridStep = 100;

// One labelled picture of the contact sheet.
struct Tile {
  std::string name;
  Raster raster;
  // The guide lines drawn over it, in the drawing's units.
  std::vector<double> columns;
  std::vector<double> rows;
  int x = 0;
  int y = 0;
};

// The content folders whose library a file may use: those it lies in, or else the working folder's.
std::vector<fs::path> FindRoots(const fs::path& art) {
  // The canonical path makes the climb go through real parent folders. It ends at the file
  // system's root, whose path has no relative part.
  for (fs::path folder = fs::canonical(art); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "content/Art")) return {folder / "content"};
  }
  return {"content"};
}

// A picture whose longer side exceeds kLargestTile is drawn again from the SVG at a smaller zoom:
// one of 2200 pixels at zoom 1 is redrawn at 0.5. The second call passes false, so rounding cannot
// start a third.
Tile DrawSprite(SpriteSource sprite, double zoom, bool shrink) {
  // The zoom replaces the raster read from the file, so sprites with different rasters can be
  // compared at one scale.
  sprite.raster = zoom;
  Tile tile{sprite.name, Rasterize(sprite)};
  if (const int side = std::max(tile.raster.bitmap.Width(), tile.raster.bitmap.Height());
      shrink && side > kLargestTile) {
    return DrawSprite(sprite, zoom * kLargestTile / side, false);
  }
  // A box at x -50, 100 wide, with side slices of 20 gives columns at -50, -30, 30 and 50. A
  // sprite without a box gets no guides.
  if (const std::optional<Box>& box = sprite.box) {
    const auto [left, top, right, bottom] = sprite.slice;
    tile.columns = {box->x, box->x + left, box->x + box->width - right, box->x + box->width};
    tile.rows = {box->y, box->y + top, box->y + box->height - bottom, box->y + box->height};
  }
  return tile;
}

void PaintBitmap(cairo_t* painter, Bitmap& bitmap, double x, double y) {
  const Painter source = bitmap.Paint();
  cairo_set_source_surface(painter, cairo_get_target(source.get()), x, y);
  cairo_paint(painter);
}

// The origin's line comes twice, which draws it stronger.
std::vector<double> GridLines(double from, double to) {
  // From -150 to 220 the steps run from -1 to 2 and give -100, 0, 0, 100 and 200.
  std::vector<double> lines;
  // Counted in whole steps, so that the lines fall on exact multiples and the origin's is exactly 0.
  for (auto step = static_cast<long>(std::ceil(from / kGridStep)); step * kGridStep <= to; ++step)
    lines.insert(lines.end(), step == 0 ? 2 : 1, step * kGridStep);
  return lines;
}

// Paints the parts in their order, later ones on top. They must have been rasterized at this same
// zoom, since their pixels are copied unscaled.
Tile Assemble(const std::string& name, std::vector<Tile>& parts, double zoom) {
  // Starting at 0 keeps the origin inside the picture even if all parts lie to one side of it.
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  for (const Tile& part : parts) {
    const Box& box = part.raster.bounds;
    left = std::min(left, box.x);
    top = std::min(top, box.y);
    right = std::max(right, box.x + box.width);
    bottom = std::max(bottom, box.y + box.height);
  }
  Bitmap whole(std::ceil((right - left) * zoom), std::ceil((bottom - top) * zoom));
  for (Tile& part : parts) {
    const Box& box = part.raster.bounds;
    PaintBitmap(whole.Paint().get(), part.raster.bitmap, (box.x - left) * zoom, (box.y - top) * zoom);
  }
  return {name,
          {std::move(whole), {left, top, right - left, bottom - top}},
          GridLines(left, right),
          GridLines(top, bottom)};
}

std::vector<Tile> DrawFile(const fs::path& file, const ArtLibrary& library, const PreviewOptions& options) {
  std::vector<SpriteSource> sprites = ReadSprites(file, library);
  std::erase_if(sprites, [&](const SpriteSource& sprite) {
    return sprite.name.find(options.only) == std::string::npos;
  });
  const bool rig = fs::absolute(file).string().find("/Skeleton/") != std::string::npos;
  const bool assemble = (options.assemble || rig) && sprites.size() > 1;
  std::vector<Tile> tiles(sprites.size());
  // Each task writes only its own slot, so the tiles keep the order of the sprites. Parts to be
  // assembled are not shrunk, because each could then end up at a scale of its own.
  ForEachInParallel(tiles.size(),
                    [&](std::size_t i) { tiles[i] = DrawSprite(sprites[i], options.zoom, !assemble); });
  if (assemble) tiles.insert(tiles.begin(), Assemble(file.filename(), tiles, options.zoom));
  return tiles;
}

std::string SizeLabel(const Tile& tile) {
  return fmt::format("{:.0f}x{:.0f}", tile.raster.bounds.width, tile.raster.bounds.height);
}

// Places the tiles in rows and returns a sheet that holds them.
Bitmap Arrange(std::vector<Tile>& tiles) {
  int x = kGap;
  int y = kGap;
  int right = 0;
  int bottom = 0;
  for (Tile& tile : tiles) {
    const int letters = static_cast<int>(std::max(tile.name.size(), SizeLabel(tile).size()));
    const int width = std::max(tile.raster.bitmap.Width(), letters * kLetterWidth);
    // The first test lets a tile wider than the sheet stay at the start of a row. With tiles 1000
    // and 800 wide, the first moves x to 1028, and 1028 + 800 is over 1800, so the second starts a
    // new row.
    if (x > kGap && x + width > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    tile.x = x;
    tile.y = y;
    x += width + kGap;
    right = std::max(right, x);
    // The two lines are those that PaintLabels writes under the bitmap.
    bottom = std::max(bottom, y + tile.raster.bitmap.Height() + 2 * kLineHeight + kGap);
  }
  return {right, bottom};
}

void PaintGuides(cairo_t* painter, const Tile& tile) {
  const auto& [bitmap, bounds] = tile.raster;
  cairo_set_source_rgba(painter, 1, 1, 1, 0.18);
  // Each line is filled by itself. In one path, two equal rectangles would be painted only once,
  // and the origin's doubled line would look like the others.
  for (const double column : tile.columns) {
    cairo_rectangle(painter, tile.x + (column - bounds.x) / bounds.width * bitmap.Width(), tile.y, 1,
                    bitmap.Height());
    cairo_fill(painter);
  }
  for (const double row : tile.rows) {
    cairo_rectangle(painter, tile.x, tile.y + (row - bounds.y) / bounds.height * bitmap.Height(),
                    bitmap.Width(), 1);
    cairo_fill(painter);
  }
}

void PaintLabels(cairo_t* painter, const Tile& tile) {
  cairo_set_source_rgb(painter, 1, 1, 1);
  int baseline = tile.y + tile.raster.bitmap.Height();
  for (const std::string& line : {tile.name, SizeLabel(tile)}) {
    cairo_move_to(painter, tile.x, baseline += kLineHeight);
    cairo_show_text(painter, line.c_str());
  }
}

}  // namespace

void WritePreview(const PreviewOptions& options) {
  const ArtLibrary library(FindRoots(options.art));
  std::vector<Tile> tiles;
  for (const fs::path& file :
       fs::is_directory(options.art) ? ListFiles(options.art, ".svg") : std::vector{options.art}) {
    std::ranges::move(DrawFile(file, library, options), std::back_inserter(tiles));
  }
  // Also reached when no sprite's name contains `only`.
  if (tiles.empty()) throw Error(DisplayName(options.art), "there is nothing to draw");

  Bitmap sheet = Arrange(tiles);
  const Painter painter = sheet.Paint();
  cairo_set_source_rgb(painter.get(), 0.42, 0.47, 0.66);
  cairo_paint(painter.get());
  cairo_set_font_size(painter.get(), kFontSize);
  for (Tile& tile : tiles) {
    PaintBitmap(painter.get(), tile.raster.bitmap, tile.x, tile.y);
    PaintGuides(painter.get(), tile);
    PaintLabels(painter.get(), tile);
  }
  if (cairo_surface_write_to_png(cairo_get_target(painter.get()), options.png.c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    throw Error(DisplayName(options.png), "cannot be written");
  }
}

}  // namespace pack
