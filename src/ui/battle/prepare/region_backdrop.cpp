#include "battle/world/game_world_manager.h"
#include "config/chapter_tables.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

// Shows the scenery of the run's region, standing still, on a canvas. Its own top edge is y = 0 of the
// pictures.
class RegionBackdrop : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("layer", _layer);
    fields("above", _above);
  }

  void OnWake() override {
    const TemplatePtr scenery = LoadScenery();
    if (!scenery) return;
    for (const SceneObject* child : scenery->Prototype().ChildList()) {
      const auto picture = child->Get<SpriteRenderer>();
      const bool isBehindTheFight =
          picture && picture->sprite && picture->sortingLayer == SortingLayer::Default;
      if (!isBehindTheFight) continue;
      if (!_above->IsActive()) Show(_above, picture->sprite);
      Show(_layer->Clone(Host()), picture->sprite);
    }
  }

 private:
  static TemplatePtr LoadScenery() {
    const GameWorldManager& run = GameWorldManager::Ins();
    const std::string path =
        "Prefab/SenceObj/" + (run.IsEndlessMode() ? run.GetLevelEndless().Path : run.GetChapter().Path);
    return ResManager::Ins().LoadAsset<Template>(path);
  }

  static void Show(ObjectHandle layer, const SpritePtr& sprite) {
    layer->Require<Image>(".")->SetSprite(sprite);
    layer->SetAnchoredPosition({0, sprite->bounds.max.y});
    layer->SetSizeDelta({0, sprite->Size().y});
    layer->SetActive(true);
  }

  ObjectHandle _layer;  // the pattern of a layer
  ObjectHandle _above;  // continues the first layer upwards, mirrored, for tall screens
};

}  // namespace

REGISTER_COMPONENT(RegionBackdrop);

}  // namespace tarnwick
