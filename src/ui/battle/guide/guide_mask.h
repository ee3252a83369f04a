#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace tarnwick {

// Darkens its rectangle except for a hole, through which the pointer reaches whatever lies below. The hole is
// the rectangle of another graphic, which must be a child that is anchored and pivoted at the centre.
class GuideMask : public Graphic, public PressHandler {
 public:
  // What a click on the dark part does.
  void SetAction(Action value) { action = std::move(value); }

  bool Contains(Vec2 localPoint) const override;
  void OnPointerClick(const PointerEvent&) override { action(); }
  void OnLateUpdate() override;
  void Describe(Fields& fields) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  // Empty while the hole's graphic is missing or switched off.
  Rect Hole() const;
  void AddSide(Mesh& mesh, Vec2 outerFrom, Vec2 outerTo, Vec2 innerTo, Vec2 innerFrom) const;

  Action action;
  Handle<Graphic> _showGraphic;
  Rect _shownHole;
};

}  // namespace tarnwick
