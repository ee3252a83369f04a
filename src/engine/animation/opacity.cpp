#include "engine/animation/opacity.h"

namespace engine {

// TODO(join): read and write the alpha of the object's CanvasGroup, Graphic or Drawable.
float OpacityOf(const SceneObject&) { return 1; }
void SetOpacity(SceneObject&, float) {}

}  // namespace engine
