/*
 * Turns presets and edge distances into anchors, pivots, sizes and positions. Presets go through a
 * grid or a table of stretched anchors. The edge setters share Dock, which works on one axis at a
 * time and leaves the anchors and size of the other as they were.
 */
#include "framework/extensions/rect_transform_extension.h"

namespace tarnwick::RectTransformExtension {
namespace {

constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// The first nine presets of both kinds are a three-by-three grid, in reading order.
Vec2 GridPoint(int preset) { return Vec2(preset % 3, 2 - preset / 3) / 2.f; }

std::optional<Rect> AnchorsOf(AnchorPresets preset) {
  switch (preset) {
    using enum AnchorPresets;
    // This needs its own case: its value is 9, for which GridPoint would give a point below the
    // parent, (0, -0.5).
    case BottomStretch: return std::nullopt;
    case VertStretchLeft: return Rect{{0, 0}, {0, 1}};
    case VertStretchRight: return Rect{{1, 0}, {1, 1}};
    case VertStretchCenter: return Rect{{0.5f, 0}, {0.5f, 1}};
    case HorStretchTop: return Rect{{0, 1}, {1, 1}};
    case HorStretchMiddle: return Rect{{0, 0.5f}, {1, 0.5f}};
    case HorStretchBottom: return Rect{{0, 0}, {1, 0}};
    case StretchAll: return Rect{{0, 0}, {1, 1}};
    // The single-point presets must keep the values 0 to 8 for this: TopRight is 2, which gives
    // (1, 1), and BottomLeft is 6, which gives (0, 0).
    default: return Rect::Around(GridPoint(static_cast<int>(preset)), {});
  }
}

// `edge` is 0 for the parent's lower edge on that axis and 1 for its upper.
void Dock(ObjectHandle rect, int axis, float edge, float inset) {
  RectLayout layout = rect->Layout();
  // Read before the anchors meet in one point, since from then on sizeDelta alone holds the size.
  const float size = rect->Size()[axis];
  layout.anchorMin[axis] = layout.anchorMax[axis] = edge;
  layout.sizeDelta[axis] = size;
  Vec2 position = rect->AnchoredPosition();
  // The position is that of the pivot, measured from the anchor. With size 100, pivot 0.5 and
  // inset 10 it is 60 from the lower edge and -60 from the upper.
  position[axis] = (edge == 0 ? inset : -inset) + size * (layout.pivot[axis] - edge);
  rect->SetLayout(layout);
  rect->SetAnchoredPosition(position);
}

}  // namespace

void SetAnchor(ObjectHandle rect, AnchorPresets align, int offsetX, int offsetY) {
  rect->SetAnchoredPosition(Vec2(offsetX, offsetY));
  if (const auto anchors = AnchorsOf(align)) rect->SetAnchors(anchors->min, anchors->max);
}

void SetPivot(ObjectHandle rect, PivotPresets preset) { rect->SetPivot(GridPoint(static_cast<int>(preset))); }

void SetOffsets(ObjectHandle rect, Vec2 min, Vec2 max) {
  rect->SetSizeDelta(max - min);
  // Offsets of (10, 20) and (-10, -20) give a size delta of (-20, -40) and, with a centred pivot,
  // the position (0, 0).
  rect->SetAnchoredPosition(min + (max - min) * rect->Layout().pivot);
}

void SetLeft(ObjectHandle rect, float left) { Dock(rect, kHorizontal, 0, left); }

void SetRight(ObjectHandle rect, float right) { Dock(rect, kHorizontal, 1, right); }

void SetTop(ObjectHandle rect, float top) { Dock(rect, kVertical, 1, top); }

void SetBottom(ObjectHandle rect, float bottom) { Dock(rect, kVertical, 0, bottom); }

void SetLTRB(ObjectHandle rect, float left, float top, float right, float bottom) {
  SetLeft(rect, left);
  SetTop(rect, top);
  SetRight(rect, right);
  SetBottom(rect, bottom);
}

}  // namespace tarnwick::RectTransformExtension
