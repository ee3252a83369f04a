/*
 * Flies reward icons across the canvas toward registered targets. The calls for each kind pick a
 * target and an icon count, FlyItems finds the sprite, and PlayFly takes icons from a pool and
 * launches them. Each FlyItem gives itself back through Recycle when it lands. Targets have to be
 * set with SetTarget beforehand, or the flights for them are dropped.
 */
#include "ui/home/rewards/fly_manager.h"

#include "config/item_tables.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/table_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/fly_item.h"

namespace tarnwick {
namespace {

// Even a count of 0 shows one icon, and large counts stop at three: 2 gives 2 and 50 gives 3.
int FragmentIcons(int count) {
  constexpr int kMost = 3;
  return std::clamp(count, 1, kMost);
}

}  // namespace

void FlyManager::SetTarget(ObjectHandle coinTF, ObjectHandle diamondTF, ObjectHandle equipTF,
                           ObjectHandle powerTF, ObjectHandle carTF) {
  CoinTF = coinTF;
  DiamondTF = diamondTF;
  EquipTF = equipTF;
  PowerTF = powerTF;
  CarTF = carTF;
}

// Here the count is the number of icons and is not limited, so callers should not pass the amount
// of coins.
void FlyManager::PlayFlyCoin(ObjectHandle startTf, int count, const FlyStyle& style) {
  FlyItems(startTf, CoinTF, ItemID::Coin, count, style);
}

void FlyManager::PlayFlyDiamond(ObjectHandle startTf, int count, const FlyStyle& style) {
  FlyItems(startTf, DiamondTF, ItemID::Diamond, count, style);
}

void FlyManager::PlayFlyPower(ObjectHandle startTf, int count, const FlyStyle& style) {
  FlyItems(startTf, PowerTF, ItemID::Power, count, style);
}

void FlyManager::PlayFlyEquip(ObjectHandle startTf, int count, int id, const FlyStyle& style) {
  FlyItems(startTf, EquipTF, id, FragmentIcons(count), style);
}

void FlyManager::PlayFlyCar(ObjectHandle startTf, int count, int id, const FlyStyle& style) {
  FlyItems(startTf, CarTF, id, FragmentIcons(count), style);
}

void FlyManager::FlyItems(ObjectHandle startTf, ObjectHandle target, int id, int count,
                          const FlyStyle& style) {
  // A missing target or item row ends the flight before a sprite is loaded or an icon leaves the
  // pool.
  if (!target) return;
  const auto* item = FindRow(AllTabs().TbItem, id);
  if (!item) return;
  const SpritePtr icon = ResManager::Ins().LoadSprite(ResPathDefine::ATLAS_ItemIcon, item->Icon);
  PlayFly({startTf, target, count, icon, style});
}

void FlyManager::PlayFly(const FlyItemData& data) {
  // Both ends are worked out once for the whole flight, so icons under way do not follow a target
  // that moves.
  const Vec2 start = GetPointByCanvas(data.startTf);
  const Vec2 end = GetPointByCanvas(data.endTf);
  const FlyStyle& style = data.style;
  for (int i = 0; i < data.Count; ++i) {
    const ObjectHandle icon = FlyItemPool().GetObject(FlyItemPoolName);
    // The icon may still lie where its last flight ended. It has to be put at the start before
    // Pop, whose first tween runs from the current position to a scattered point.
    icon->SetLocalPosition(start);
    icon->Get<FlyItem>()->Pop(start + GenerateRandomVector(style.Difference), end, data.Icon, style.Scale,
                              style.StartDuration, style.FlyDuration);
  }
}

// The cell and the target may sit under different parents, so positions are brought into the space
// of the canvas that holds the icons.
Vec2 FlyManager::GetPointByCanvas(ObjectHandle target) { return ParentTf()->ToLocal(target->Position()); }

// The depth is drawn too, though the canvas is flat, so that a seeded run draws as many numbers as it always
// has.
Vec2 FlyManager::GenerateRandomVector(float difference) {
  const float x = Random::Range(-difference, difference);
  const float y = Random::Range(-difference, difference);
  [[maybe_unused]] const float z = Random::Range(-difference, difference);
  return {x, y};
}

FlyManager::Pool& FlyManager::FlyItemPool() {
  // The pool is made on first use. Its actions hide icons but never show them; that is left to
  // FlyItem::Pop.
  if (!flyItemPool) {
    const auto hide = Pool::ItemAction::Unowned([](ObjectHandle icon) { icon->SetActive(false); });
    const auto destroy = Pool::ItemAction::Unowned([](ObjectHandle icon) { icon->Destroy(); });
    flyItemPool = Pool::GetPool(FlyItemPoolName, {this, &FlyManager::CreateItem}, hide, hide, destroy);
  }
  return *flyItemPool;
}

ObjectHandle FlyManager::ParentTf() {
  // Looked up again whenever the handle is empty, so a canvas that has been destroyed is replaced
  // on the next use.
  if (!parentTf) parentTf = UIManager::Ins().GetUIParent(WindowLayer::GUIDE);
  return parentTf;
}

ObjectHandle FlyManager::CreateItem() {
  return SceneObject_Extension::Instantiate(
      ResManager::Ins().RequireAsset<Template>("Prefab/UI/Item/FlyItem"), ParentTf());
}

}  // namespace tarnwick
