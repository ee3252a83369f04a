/*
 * Reads screen sizes from text and fits a shape into an area.
 */
#include "engine/platform/screen_size.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The whole text must be digits, so "540 " fails. Empty or overflowing text can get past this
  // test, but leaves the side at 0, which the range refuses.
  const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
  return isNumber && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

Vec2 ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  const auto width = ParseSide(text.substr(0, cross));
  // Without a cross the whole text was taken as the width, and the missing height refuses it.
  const auto height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
  if (width && height) return {*width, *height};
  throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}",
                                          text, kSmallestSide, kLargestSide));
}

Rect FitInside(Vec2 shape, Vec2 area) {
  // A 540x960 shape in 1280x720 scales by 0.75 to 405x720, with its corner at 437, 0. The minimum
  // of 1 keeps a very thin shape from vanishing.
  const Vec2 size = glm::max(glm::round(shape * std::min(area.x / shape.x, area.y / shape.y)), Vec2(1));
  const Vec2 corner = glm::floor((area - size) / 2.f);
  return {corner, corner + size};
}

}  // namespace engine
