/*
 * Covers its rectangle with up to four trapezoids around the hole, and leaves the hole out of the
 * hit test too. OnLateUpdate compares the hole with the one last noted and marks the mesh dirty if
 * it has moved or changed size; PopulateMesh then builds the sides anew. Drawing and hit test both
 * ask Hole(), so they agree on what is open.
 */
#include "ui/battle/guide/guide_mask.h"

#include <array>

#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

constexpr float kLeastChange = 1e-10f;

bool Differs(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) >= kLeastChange; }

// A trapezoid of four corners in turn, textured as a square.
int AddTrapezoid(Mesh& mesh, Color color, int first, const std::array<Vec2, 4>& corners) {
  constexpr Vec2 kUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t i = 0; i < corners.size(); ++i) mesh.vertices.push_back({corners[i], kUvs[i], color});
  const auto n = static_cast<uint32_t>(first);
  // Both triangles share the first and third corner: with `first` at 4 they are 4, 5, 6 and 4, 6,
  // 7.
  mesh.indices.insert(mesh.indices.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
  return static_cast<int>(corners.size());
}

}  // namespace

REGISTER_COMPONENT(GuideMask);

GuideMask::RectInfo GuideMask::RectInfo::Create(const Rect& rect) {
  const Vec2 middle = rect.Center();
  const Vec2 half = rect.Size() / 2.f;
  return {middle - half,
          {middle.x + half.x, middle.y - half.y},
          {middle.x - half.x, middle.y + half.y},
          middle + half};
}

// The rectangles must overlap, or the lower corner would pass the upper one. Across, a mask from
// -500 to 500 and a hole from 400 to 600 give 400 to 500.
GuideMask::RectInfo GuideMask::RectInfo::GetOverlapRect(const RectInfo& targetInfo) const {
  const Vec2 min = glm::max(LeftButtom, targetInfo.LeftButtom);
  const Vec2 max = glm::min(RightTop, targetInfo.RightTop);
  return {min, {max.x, min.y}, {min.x, max.y}, max};
}

void GuideMask::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("hole", _showGraphic);
}

Rect GuideMask::Hole() const {
  if (!_showGraphic || !_showGraphic->IsEnabled() || !_showGraphic->Host().IsActive()) return {};
  return Rect::Around(_showGraphic->Host().AnchoredPosition(), _showGraphic->Host().Size());
}

bool GuideMask::Contains(Vec2 localPoint) const {
  return Graphic::Contains(localPoint) && !Hole().Contains(localPoint);
}

// A hole that is switched off counts as one of no size at the origin, so the mask closes up behind it.
void GuideMask::OnLateUpdate() {
  const Rect hole = Hole();
  if (!Differs(hole.Center(), _showAnchoredPosition) && !Differs(hole.Size(), _showSizeDelta)) return;
  SetVerticesDirty();
  _showAnchoredPosition = hole.Center();
  _showSizeDelta = hole.Size();
}

void GuideMask::PopulateMesh(Mesh& mesh) {
  const Rect whole = Host().LocalRect();
  const Rect hole = Hole();
  // Without a hole in view the plain graphic covers everything. The test also keeps rectangles
  // that lie apart away from GetOverlapRect.
  if (hole == Rect{} || !whole.Overlaps(hole)) return Graphic::PopulateMesh(mesh);
  const RectInfo self = RectInfo::Create(whole);
  const RectInfo overlap = self.GetOverlapRect(RectInfo::Create(hole));
  // Each side starts at the number of vertices added so far, which a skipped side does not raise:
  // without a bottom, the right side starts at 0.
  int count = AddButtomVertAndTriangle(mesh, self, overlap, 0);
  count += AddRifhtVertAndTriangle(mesh, self, overlap, count);
  count += AddTopVertAndTriangle(mesh, self, overlap, count);
  AddLeftVertAndTriangle(mesh, self, overlap, count);
}

int GuideMask::AddButtomVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole,
                                        int first) const {
  // An exact comparison is enough, since a hole clipped at the mask's edge takes over the mask's
  // own coordinate. The trapezoid would have no height then.
  if (self.LeftButtom.y == hole.LeftButtom.y) return 0;
  return AddTrapezoid(mesh, color, first,
                      {self.LeftButtom, self.RightButtom, hole.RightButtom, hole.LeftButtom});
}

int GuideMask::AddRifhtVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole,
                                       int first) const {
  if (self.RightButtom.x == hole.RightButtom.x) return 0;
  return AddTrapezoid(mesh, color, first, {self.RightButtom, self.RightTop, hole.RightTop, hole.RightButtom});
}

int GuideMask::AddTopVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole,
                                     int first) const {
  if (self.RightTop.y == hole.RightTop.y) return 0;
  return AddTrapezoid(mesh, color, first, {self.RightTop, self.LeftTop, hole.LeftTop, hole.RightTop});
}

int GuideMask::AddLeftVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole,
                                      int first) const {
  if (self.LeftTop.x == hole.LeftTop.x) return 0;
  return AddTrapezoid(mesh, color, first, {self.LeftTop, self.LeftButtom, hole.LeftButtom, hole.LeftTop});
}

}  // namespace tarnwick
