/*
 * Arranges an object's children in a line or a grid in two steps: Measure gives the size of the
 * block that the items need, and Arrange places them in that block once it is aligned within the
 * padded rectangle. Settle and PreferredSize both refresh the shared item list first, and Settle
 * places nothing while items, sizes and room stay the same. Since y points up, lines and rows that
 * run downwards subtract.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(IgnoreLayout);
REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

bool LayoutGroup::Settle() {
  RefreshItems();
  const Rect room = Room();
  if (_arranged && room == _arrangedIn) return false;
  _arranged = true;
  _arrangedIn = room;
  Arrange(_items, Aligned(Measure(_items, room.Size()), room, PivotOf(align)));
  return true;
}

Vec2 LayoutGroup::PreferredSize() {
  RefreshItems();
  // A grid without fixed columns wraps to its present width, so this height can change after the
  // width does.
  return Measure(_items, Room().Size()) + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::RefreshItems() {
  // Invalidate empties the stored version, which then differs from any real one and forces a
  // rebuild.
  if (std::exchange(_childrenVersion, Host().ChildrenVersion()) != Host().ChildrenVersion()) {
    _arranged = false;
    _items.clear();
    for (SceneObject* child : Host().ChildList()) {
      if (child->IsActive() && child->HasRect() && !child->Get<IgnoreLayout>()) _items.push_back({child});
    }
  }
  for (Item& item : _items) {
    // PreferredSize may be the first to see a new size; _arranged then stays false until Settle
    // acts on it.
    if (std::exchange(item.size, item.object->Size()) != item.object->Size()) _arranged = false;
  }
}

Rect LayoutGroup::Room() const {
  const Rect rect = Host().LocalRect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

void LayoutGroup::Place(SceneObject& child, Vec2 center) {
  // A rectangle from (0, 0) to (100, 40) has its centre at (50, 20), so centring it on (200, 100)
  // sets the position (150, 80).
  child.SetLocalPosition(center - child.LocalRect().Center());
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
}

Vec2 LineLayout::Measure(std::span<const Item> items, Vec2) const {
  const int across = 1 - _axis;
  Vec2 size;
  for (const Item& item : items) {
    size[_axis] += item.size[_axis] + spacing;
    size[across] = std::max(size[across], item.size[across]);
  }
  // Each item added a gap, one too many: widths 100 and 50 with spacing 10 give 170, then 160.
  if (!items.empty()) size[_axis] -= spacing;
  return size;
}

void LineLayout::Arrange(std::span<const Item> items, const Rect& block) const {
  const float direction = _axis == 0 ? 1 : -1;
  float edge = _axis == 0 ? block.min.x : block.max.y;
  for (const Item& item : items) {
    Vec2 center = Aligned(item.size, block, PivotOf(align)).Center();
    center[_axis] = edge + direction * item.size[_axis] / 2;
    Place(*item.object, center);
    edge += direction * (item.size[_axis] + spacing);
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cell", cell);
  fields("spacing", spacing);
  fields("columns", columns);
  fields("centerRows", centerRows);
}

int GridLayout::ColumnsIn(float width) const {
  constexpr float kRoundingSlack = 0.01f;
  if (columns > 0) return columns;
  // With cells of 100 and spacing 10, a room of 350 gives 3 columns and a block of 320. Arrange
  // asks again with that 320, and the slack keeps rounding from losing the third column.
  return std::max(1, ToInt((width + spacing.x + kRoundingSlack) / (cell.x + spacing.x)));
}

Vec2 GridLayout::Measure(std::span<const Item> items, Vec2 room) const {
  if (items.empty()) return {};
  const int across = ColumnsIn(room.x);
  const int rows = (static_cast<int>(items.size()) - 1) / across + 1;
  return Vec2(across, rows) * (cell + spacing) - spacing;
}

void GridLayout::Arrange(std::span<const Item> items, const Rect& block) const {
  const int across = ColumnsIn(block.Size().x);
  const int count = static_cast<int>(items.size());
  const Vec2 first{block.min.x + cell.x / 2, block.max.y - cell.y / 2};
  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    // With 7 items in 3 columns the last row lacks 2, so its one item moves right by a whole cell
    // to the middle.
    const int unfilled = centerRows ? std::max(0, (row + 1) * across - count) : 0;
    Place(*items[i].object, first + Vec2(i % across + unfilled / 2.f, -row) * (cell + spacing));
  }
}

}  // namespace engine
