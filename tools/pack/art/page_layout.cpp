/*
 * Packs rectangles onto pages greedily. LayOutPages keeps a list of those still waiting and takes
 * pages from FillBestPage until it is empty; FillBestPage has FillPage pack the whole list at many
 * widths and keeps the best result.
 */
#include "pack/art/page_layout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

namespace pack {
namespace {

constexpr int kWidthStep = 32;

// Takes the list by value, because stb writes positions and `was_packed` into it and each try
// needs a fresh one.
PageLayout FillPage(std::vector<stbrp_rect> waiting, int width) {
  stbrp_context context;
  // With a node for each pixel of width, stb can place rectangles at exact positions without
  // running out of nodes.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, kLargestPage, nodes.data(), width);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

  PageLayout page;
  for (const stbrp_rect& rect : waiting) {
    if (!rect.was_packed) continue;
    page.cells.push_back({static_cast<std::size_t>(rect.id), rect.x, rect.y});
    page.width = std::max(page.width, rect.x + rect.w);
    page.height = std::max(page.height, rect.y + rect.h);
  }
  return page;
}

// Tries every width, and keeps the page that holds the most in the least area.
PageLayout FillBestPage(const std::vector<stbrp_rect>& waiting) {
  const auto merit = [](const PageLayout& page) {
    // Count decides first, then area: 10 cells on 64x100 (-6400) beat 10 on 96x80 (-7680), and 11
    // cells beat both.
    return std::pair(page.cells.size(), -page.width * page.height);
  };
  PageLayout best;
  for (int width = kWidthStep; width <= kLargestPage; width += kWidthStep) {
    PageLayout page = FillPage(waiting, width);
    // The strict comparison keeps the narrowest of equally good pages.
    if (merit(page) > merit(best)) best = std::move(page);
  }
  return best;
}

}  // namespace

std::vector<PageLayout> LayOutPages(const std::vector<PixelRect>& rectangles) {
  std::vector<stbrp_rect> waiting;
  waiting.reserve(rectangles.size());
  for (const PixelRect& rect : rectangles) {
    // The id is the rectangle's place in the input. It survives the erasing below and becomes
    // `Cell::index`.
    waiting.push_back({.id = static_cast<int>(waiting.size()), .w = rect.width, .h = rect.height});
  }
  std::vector<PageLayout> pages;
  // Ends because each round places at least one rectangle. That needs every rectangle to fit
  // within `kLargestPage`, which is itself the last width tried (128 steps of 32).
  while (!waiting.empty()) {
    for (const PageLayout::Cell& cell : pages.emplace_back(FillBestPage(waiting)).cells) {
      std::erase_if(waiting, [&](const stbrp_rect& rect) { return std::cmp_equal(rect.id, cell.index); });
    }
  }
  return pages;
}

}  // namespace pack
