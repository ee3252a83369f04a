#include "ui/battle/guide/guide_mask.h"

#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

struct RectInfo {
  static RectInfo Create(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, {rect.min.x, rect.max.y}, rect.max};
  }

  Vec2 LeftButtom;
  Vec2 RightButtom;
  Vec2 LeftTop;
  Vec2 RightTop;
};

}  // namespace

REGISTER_COMPONENT(GuideMask);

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

void GuideMask::OnLateUpdate() {
  if (std::exchange(_shownHole, Hole()) != Hole()) SetVerticesDirty();
}

// A trapezoid joins each side to the same side of the hole.
void GuideMask::PopulateMesh(Mesh& mesh) {
  const Rect whole = Host().LocalRect();
  if (Hole() == Rect{} || !whole.Overlaps(Hole())) return Graphic::PopulateMesh(mesh);
  const Rect hole = whole.Intersection(Hole());
  const RectInfo outer = RectInfo::Create(whole);
  const RectInfo inner = RectInfo::Create(hole);
  if (hole.min.y != whole.min.y)
    AddSide(mesh, outer.LeftButtom, outer.RightButtom, inner.RightButtom, inner.LeftButtom);
  if (hole.max.x != whole.max.x)
    AddSide(mesh, outer.RightButtom, outer.RightTop, inner.RightTop, inner.RightButtom);
  if (hole.max.y != whole.max.y) AddSide(mesh, outer.RightTop, outer.LeftTop, inner.LeftTop, inner.RightTop);
  if (hole.min.x != whole.min.x)
    AddSide(mesh, outer.LeftTop, outer.LeftButtom, inner.LeftButtom, inner.LeftTop);
}

void GuideMask::AddSide(Mesh& mesh, Vec2 outerFrom, Vec2 outerTo, Vec2 innerTo, Vec2 innerFrom) const {
  mesh.AddQuad({outerFrom, {0, 0}, color}, {outerTo, {1, 0}, color}, {innerTo, {1, 1}, color},
               {innerFrom, {0, 1}, color});
}

}  // namespace tarnwick
