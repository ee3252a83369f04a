/*
 * Builds still pictures on a canvas from the sprites in a region's scenery template. ShowRegion
 * reads the template's direct children without creating the scenery itself, and clones the layer
 * pattern for each sprite it accepts.
 */
#include "ui/framework/scenery_backdrop.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

void Show(ObjectHandle layer, const SpritePtr& sprite) {
  layer->Require<Image>(".")->SetSprite(sprite);
  // Places the layer by the sprite's top edge and takes the height from the sprite; for a top at 4
  // and a height of 10, y is 4 and the height 10.
  layer->SetAnchoredPosition({0, sprite->bounds.max.y});
  layer->SetSizeDelta({0, sprite->Size().y});
  layer->SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(SceneryBackdrop);

void SceneryBackdrop::Describe(Fields& fields) {
  fields("layer", _layer);
  fields("above", _above);
}

void SceneryBackdrop::ShowRegion(const std::string& region) {
  const auto scenery = ResManager::Ins().LoadAsset<Template>("Prefab/SenceObj/" + region);
  // Returns before the old layers are destroyed, so a region that cannot be loaded leaves the
  // previous one showing.
  if (!scenery) return;
  for (const ObjectHandle& layer : std::exchange(_layers, {})) layer->Destroy();
  for (const SceneObject* child : scenery->Prototype().ChildList()) {
    const auto picture = child->Get<SpriteRenderer>();
    const bool isBehindTheFight =
        picture && picture->sprite && picture->sortingLayer == SortingLayer::Default;
    if (!isBehindTheFight) continue;
    // The list was emptied above, so this holds only for the first accepted sprite.
    if (_layers.empty()) Show(_above, picture->sprite);
    Show(_layers.emplace_back(_layer->Clone(Host())), picture->sprite);
  }
}

}  // namespace tarnwick
