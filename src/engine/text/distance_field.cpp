/*
 * Gathers two things for each texel, segment by segment: the squared distance to the nearest part
 * of the outline and the signed crossings just left of its centre. A last pass sums the crossings
 * along each row into a winding number, which is zero outside, and so gives the distance its sign.
 */
#include "engine/text/distance_field.h"

#include <cmath>

namespace engine {
namespace {

struct Texel {
  float squaredDistance;
  int crossings = 0;  // of the outline, between this texel and its left neighbour, signed by direction
};

struct Grid {
  int width;
  int height;
  std::vector<Texel> texels;
};

// The first texel whose centre is not before `position`.
int FirstFrom(float position, int count) { return std::clamp(ToInt(std::ceil(position - 0.5f)), 0, count); }

void MeasureNear(const Segment& segment, float reach, Grid& grid) {
  const Vec2 min = glm::min(segment.from, segment.to) - reach;
  const Vec2 max = glm::max(segment.from, segment.to) + reach;
  const Vec2 along = segment.to - segment.from;
  // The floor avoids dividing by zero for a segment of no length; t is then 0 and the distance is
  // to its point.
  const float perSquaredLength = 1 / std::max(glm::dot(along, along), 1e-12f);
  const int left = FirstFrom(min.x, grid.width);
  const int right = FirstFrom(max.x, grid.width);
  for (int y = FirstFrom(min.y, grid.height), end = FirstFrom(max.y, grid.height); y < end; ++y) {
    Texel* row = &grid.texels[y * grid.width];
    const float offsetY = y + 0.5f - segment.from.y;
    for (int x = left; x < right; ++x) {
      const float offsetX = x + 0.5f - segment.from.x;
      const float t = Clamp01((offsetX * along.x + offsetY * along.y) * perSquaredLength);
      const float awayX = offsetX - along.x * t;
      const float awayY = offsetY - along.y * t;
      row[x].squaredDistance = std::min(row[x].squaredDistance, awayX * awayX + awayY * awayY);
    }
  }
}

// A row counts if its centre lies from the lower y up to, but not including, the higher, so a
// corner shared by two segments is not counted twice: 0.2 to 2.5 covers rows 0 and 1. Level
// segments cover none, so the division never meets zero.
void CountCrossings(const Segment& segment, Grid& grid) {
  const int from = FirstFrom(segment.from.y, grid.height);
  const int to = FirstFrom(segment.to.y, grid.height);
  for (int y = std::min(from, to); y < std::max(from, to); ++y) {
    const float t = (y + 0.5f - segment.from.y) / (segment.to.y - segment.from.y);
    const int x = FirstFrom(Lerp(segment.from.x, segment.to.x, t), grid.width);
    // A crossing left of the grid counts in column 0; one beyond the right edge affects no texel.
    if (x < grid.width) grid.texels[y * grid.width + x].crossings += from < to ? 1 : -1;
  }
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const Segment> outline, int width, int height, float reach) {
  Grid grid{width, height, std::vector<Texel>(width * height, {reach * reach})};
  for (const Segment& segment : outline) {
    MeasureNear(segment, reach, grid);
    CountCrossings(segment, grid);
  }
  std::vector<uint8_t> field(grid.texels.size());
  for (int y = 0; y < height; ++y) {
    int winding = 0;
    for (int i = y * width; i < (y + 1) * width; ++i) {
      winding += grid.texels[i].crossings;
      // With a reach of 4 and a distance of 2, depth is 0.5 inside, giving 191, and -0.5 outside,
      // giving 64.
      const float depth = std::sqrt(grid.texels[i].squaredDistance) / (winding != 0 ? reach : -reach);
      field[i] = static_cast<uint8_t>(std::lround(Clamp01((depth + 1) / 2) * 255));
    }
  }
  return field;
}

}  // namespace engine
