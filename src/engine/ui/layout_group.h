#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/layout_controller.h"

namespace engine {

// Keeps its object out of its parent's layout group.
class IgnoreLayout : public Component {};

// Places its object's active, rectangular children. It acts only when they come, go, or change size, so
// between such changes a child may be moved freely. A child's scale does not count.
class LayoutGroup : public LayoutController, public SizeSource {
 public:
  // Call Invalidate after changing a group's fields from code.
  Insets padding;
  Alignment align = Alignment::Center;

  void Describe(Fields& fields) override;
  bool Settle() override;
  void Invalidate() override { _childrenVersion.reset(); }
  Vec2 PreferredSize() override;

 protected:
  struct Item {
    SceneObject* object;
    Vec2 size;
  };

  // The size of the block that the items make within that much room, and their places in that block.
  virtual Vec2 Measure(std::span<const Item> items, Vec2 room) const = 0;
  virtual void Arrange(std::span<const Item> items, const Rect& block) const = 0;

  static void Place(SceneObject& child, Vec2 center);

 private:
  void RefreshItems();
  Rect Room() const;

  std::vector<Item> _items;  // valid only while the children's version is unchanged
  std::optional<uint32_t> _childrenVersion;
  Rect _arrangedIn;
  bool _arranged = false;
};

// Children one after another along an axis, each at its own size.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;

  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  Vec2 Measure(std::span<const Item> items, Vec2 room) const override;
  void Arrange(std::span<const Item> items, const Rect& block) const override;

  int _axis;
};

// From left to right.
class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

// From top to bottom.
class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

// Children centred in equal cells, in rows from the top left.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cell{100, 100};
  Vec2 spacing;
  int columns = 0;          // 0 for as many as fit
  bool centerRows = false;  // centres a row that is not full

  void Describe(Fields& fields) override;

 private:
  Vec2 Measure(std::span<const Item> items, Vec2 room) const override;
  void Arrange(std::span<const Item> items, const Rect& block) const override;
  int ColumnsIn(float width) const;
};

}  // namespace engine
