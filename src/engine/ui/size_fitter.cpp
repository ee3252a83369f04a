/*
 * Resizes its object to what a SizeSource on the same object prefers, looked up on enabling and
 * asked again at every Settle.
 */
#include "engine/ui/size_fitter.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields& fields) {
  fields("width", width);
  fields("height", height);
  fields("minSize", minSize);
}

void SizeFitter::OnEnable() {
  LayoutController::OnEnable();
  for (Component* component : Host().ComponentList()) {
    if (auto* source = dynamic_cast<SizeSource*>(component)) {
      // If there are several sources, the last in the list wins. The handle tells whether the
      // component behind the raw pointer still exists.
      _sourceOwner = component;
      _source = source;
    }
  }
}

bool SizeFitter::Settle() {
  constexpr float kCloseEnough = 0.01f;
  if (!_sourceOwner) return false;
  const Vec2 preferred = glm::max(_source->PreferredSize(), minSize);
  const Vec2 current = Host().Size();
  const Vec2 wanted{width ? preferred.x : current.x, height ? preferred.y : current.y};
  // Tiny differences count as settled, or rounding could keep the layout passes going.
  if (Distance(wanted, current) < kCloseEnough) return false;
  Host().SetSize(wanted);
  return true;
}

}  // namespace engine
