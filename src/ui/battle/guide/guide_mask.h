#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace tarnwick {

// Darkens its rectangle except for a hole, through which the pointer reaches whatever lies below. The hole is
// the rectangle of another graphic, which must be a child that is anchored and pivoted at the centre.
class GuideMask : public Graphic, public PressHandler {
 public:
  // The corners of an upright rectangle.
  struct RectInfo {
    static RectInfo Create(const Rect& rect);
    // The corners of the part that both rectangles cover.
    RectInfo GetOverlapRect(const RectInfo& targetInfo) const;
    RectInfo Copy() const { return *this; }

    Vec2 LeftButtom;
    Vec2 RightButtom;
    Vec2 LeftTop;
    Vec2 RightTop;
  };

  // What a click on the dark part does.
  void SetAction(Action value) { action = std::move(value); }

  bool Contains(Vec2 localPoint) const override;
  void OnPointerClick(const PointerEvent&) override { action(); }
  void OnLateUpdate() override;
  void Describe(Fields& fields) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  // Each joins one side of the mask to the same side of the hole, unless the two lie together, and answers
  // how many vertices it added from `first` on.
  int AddButtomVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole, int first) const;
  int AddRifhtVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole, int first) const;
  int AddTopVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole, int first) const;
  int AddLeftVertAndTriangle(Mesh& mesh, const RectInfo& self, const RectInfo& hole, int first) const;

  // Empty while the hole's graphic is missing or switched off.
  Rect Hole() const;

  Action action;
  Handle<Graphic> _showGraphic;
  // The hole as the mesh was last built for.
  Vec2 _showAnchoredPosition;
  Vec2 _showSizeDelta;
};

}  // namespace tarnwick
