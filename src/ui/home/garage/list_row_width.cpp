// A component that only templates name.

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/layout_controller.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

// Gives a row of a list the width of the list, less `margin` on either side, but no more than `most`, so that
// rows laid out for a phone reach across a tablet as well. What the row holds is anchored to its edges.
class ListRowWidth : public LayoutController {
 public:
  void Describe(Fields& fields) override {
    fields("margin", _margin);
    fields("most", _most);
  }

  bool Settle() override {
    constexpr float kCloseEnough = 1e-3f;
    const ObjectHandle parent = Host().Parent();
    if (!parent) return false;
    const float width = std::clamp(parent->LocalRect().Size().x - 2 * _margin, 0.f, _most);
    if (std::abs(width - Host().Size().x) < kCloseEnough) return false;
    Host().SetSize({width, Host().Size().y});
    return true;
  }

 private:
  float _margin = 0;
  float _most = 1e6f;
};

}  // namespace

REGISTER_COMPONENT(ListRowWidth);

}  // namespace tarnwick
