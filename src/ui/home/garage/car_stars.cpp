/*
 * Rebuilds a car's row of star icons from nothing, so that repeated calls do not pile up cells.
 */
#include "ui/home/garage/car_stars.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "ui/framework/resource_user.h"

namespace tarnwick {
namespace {

constexpr int kStarsInAGreatStar = 5;
constexpr int kMostStars = 10;

}  // namespace

void ShowCarStars(ResourceUser& view, ObjectHandle row, int stars) {
  SceneObject_Extension::ClearAllChild(row);
  row->Require("../Outline")->SetActive(stars == 0);
  if (stars > kMostStars) return;
  const auto starCell = view.LoadAsset<Template>("Prefab/UI/Cell/StarCell");
  const auto addStar = [&] { return SceneObject_Extension::Instantiate(starCell, row); };
  // Seven stars give one cell with the great sprite and two plain cells; ten give two great ones
  // and no plain one.
  for (int i = 0; i < stars / kStarsInAGreatStar; ++i)
    addStar()->Get<Image>()->SetSprite(view.LoadSprite("ItemIcon", "FiveStar"));
  for (int i = 0; i < stars % kStarsInAGreatStar; ++i) addStar();
}

}  // namespace tarnwick
