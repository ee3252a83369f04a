/*
 * Settle drives the layout: when the children's version or the host's size differs from the last
 * time, it asks for a plan and then writes a position and a scale to each piece in it. Planning
 * fills plain lists of slots and moves nothing in the scene, so plans with different row counts
 * can be compared before one is applied.
 */
#include <numeric>

#include "engine/scene/fields.h"
#include "ui/battle/prepare/pieces/piece_glide.h"

namespace tarnwick {
namespace {

// Lays the offers out in a row, or in several when that shows them larger, and shrinks them to fit. It holds
// still during a drag, so that nothing moves away from under the finger.
class OfferTray : public LayoutController {
 public:
  void Describe(Fields& fields) override {
    fields("dragLayer", _dragLayer);
    fields("spacing", _spacing);
    fields("largestScale", _largestScale);
  }

  // An empty optional equals no version, so the next Settle outside a drag lays the tray out even
  // if nothing has changed.
  void Invalidate() override { _childrenVersion.reset(); }

  bool Settle() override {
    // Returning before the version is recorded means that a change made during the drag still
    // counts as new afterwards.
    if (_dragLayer->ChildCount() > 0) return false;
    if (_childrenVersion == Host().ChildrenVersion() && _size == Host().Size()) return false;
    _childrenVersion = Host().ChildrenVersion();
    _size = Host().Size();
    for (const Slot& slot : BestPlan()) {
      // The slot gives the middle of the piece, so the offset of the rect's middle from the
      // origin, at the new scale, is taken off.
      slot.piece->SetLocalPosition(slot.center - slot.piece->LocalRect().Center() * slot.scale);
      slot.piece->SetLocalScale(slot.scale);
      slot.piece->Require<PieceGlide>(".")->Begin();
    }
    return true;
  }

 private:
  static constexpr size_t kMostRows = 3;

  struct Slot {
    SceneObject* piece;
    Vec2 center{};
    float scale = 1;
  };
  using Plan = std::vector<Slot>;

  static float SmallestScale(const Plan& plan) { return std::ranges::min(plan, {}, &Slot::scale).scale; }

  Plan BestPlan() const {
    Plan best;
    for (SceneObject* child : Host().ChildList()) {
      // Scale 0 makes this starting list lose to any plan whose smallest scale is positive.
      if (child->IsActive() && child->HasRect()) best.push_back({child, {}, 0});
    }
    // There are never more rows than pieces, so no row is empty, and with no pieces SmallestScale
    // is not called on an empty list. A tie keeps the fewer rows.
    for (size_t rows = 1; rows <= std::min(kMostRows, best.size()); ++rows) {
      Plan plan = InRows(best, rows);
      if (SmallestScale(plan) > SmallestScale(best)) best = std::move(plan);
    }
    return best;
  }

  Plan InRows(Plan plan, size_t rows) const {
    const Rect room = Host().LocalRect();
    // Adding one spacing before dividing leaves no gap after the last row: a height of 210 with
    // spacing 10 and two rows gives a pitch of 110, so rows of 100 with 10 between.
    const float pitch = (room.Size().y + _spacing) / static_cast<float>(rows);
    for (size_t row = 0; row < rows; ++row) {
      const float top = room.max.y - pitch * static_cast<float>(row);
      // Integer division shares the pieces out: five in two rows split at 5 * 1 / 2 = 2, so two
      // and then three.
      FillRow({plan.begin() + plan.size() * row / rows, plan.begin() + plan.size() * (row + 1) / rows},
              {{room.min.x, top - pitch + _spacing}, {room.max.x, top}});
    }
    return plan;
  }

  // The room that is left over goes evenly between the pieces and to both ends.
  void FillRow(std::span<Slot> row, const Rect& room) const {
    const auto count = static_cast<float>(row.size());
    const auto width = [&row] {
      return std::accumulate(row.begin(), row.end(), 0.f, [](float sum, const Slot& slot) {
        return sum + slot.piece->Size().x * slot.scale;
      });
    };
    // The width sum uses the current scales, so they must be 1 here to measure full sizes. Two
    // pieces 50 wide in a room of 100 with spacing 10 get (100 - 30) / 100 = 0.7.
    for (Slot& slot : row) slot.scale = 1;
    const float common = std::min(_largestScale, (room.Size().x - _spacing * (count + 1)) / width());
    // A piece too tall for the row shrinks further on its own; the second width sum then turns the
    // width it frees into wider gaps.
    for (Slot& slot : row) slot.scale = std::min(common, room.Size().y / slot.piece->Size().y);

    const float gap = (room.Size().x - width()) / (count + 1);
    float left = room.min.x + gap;
    for (Slot& slot : row) {
      const float span = slot.piece->Size().x * slot.scale;
      slot.center = {left + span / 2, room.Center().y};
      left += span + gap;
    }
  }

  ObjectHandle _dragLayer;
  float _spacing = 0;
  float _largestScale = 1;
  std::optional<uint32_t> _childrenVersion;
  Vec2 _size{};
};

}  // namespace

REGISTER_COMPONENT(OfferTray);

}  // namespace tarnwick
