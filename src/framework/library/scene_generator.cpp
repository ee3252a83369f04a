/*
 * Lays out clones of one object in a row when the tool's button is pressed.
 */
#include "framework/library/scene_generator.h"

#include "engine/scene/fields.h"

namespace tarnwick {

REGISTER_COMPONENT(SceneGenerator);

void SceneGenerator::Generate() const {
  for (int i = 0; i < count; ++i) {
    const ObjectHandle copy = itemCopy->Clone(itemCopy->Parent());
    // Lets an inactive original serve as the template.
    copy->SetActive(true);
    // Measured from the original, not the previous copy: a width of 10 gives offsets 0, 10, 20.
    copy->SetPosition(itemCopy->Position() + Vec2(width * static_cast<float>(i), 0));
    copy->SetLocalScale(1);
  }
}

void SceneGenerator::Describe(Fields& fields) {
  fields("itemCopy", itemCopy);
  fields("count", count);
  fields("width", width);
}

}  // namespace tarnwick
