/*
 * Gives each number a pooled text object and sets it up in stages: a rough place near the hit, the
 * look, a lift clear of its neighbours, and then the rise. goDict holds what has been handed out
 * until RecycleUI takes it back, and a new number is measured against it. The pool is made on
 * first use, and ClearPool empties both pool and goDict.
 */
#include "ui/battle/damage_text_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

constexpr int kScatter = 100;
constexpr float kScatteredLift = 20;
constexpr float kPlainLift = 50;
// Rows above its own place that a number may take to stand clear of the others; more would carry a crowd's
// numbers too far from the monsters that took the hits.
constexpr int kClearingRows = 4;

}  // namespace

DamageTextManager::Pool& DamageTextManager::GetPool() {
  if (_pool) return *_pool;
  const auto create = [] {
    return ResManager::Ins().RequireAsset<Template>("Prefab/UI/DamageText")->Instantiate();
  };
  const auto show = [](ObjectHandle number) { number->SetActive(true); };
  const auto hide = [](ObjectHandle number) { number->SetActive(false); };
  const auto destroy = [](ObjectHandle number) { number->Destroy(); };
  _pool = Pool::GetPool("DamageTextPool", {this, create}, {this, show}, {this, hide}, {this, destroy});
  return *_pool;
}

Handle<ShowDamageView> DamageTextManager::ShowDamageText(ObjectHandle targetTrans, Vec2 pos,
                                                         const std::string& floatingText,
                                                         const DamageTextStyle& style, int height,
                                                         bool isRandom,
                                                         const Callback<void(ObjectHandle)>& createFinish) {
  const auto view = CreateDamageText(targetTrans, pos, isRandom, createFinish);
  view->SetLook(floatingText, style);
  // The look comes first because the lift is measured from the text's preferred size. The rise
  // comes last because its end is reckoned from the lifted place: from y 70 with a height of 100,
  // the point passed to PlayAnim is at 170.
  StandClear(view->Host());
  view->PlayAnim(view->Host().LocalPosition() + Vec2{0, height}, {});
  return view;
}

Handle<ShowDamageView> DamageTextManager::CreateDamageText(ObjectHandle targetTrans, Vec2 pos,
                                                           bool isRandomPos,
                                                           const Callback<void(ObjectHandle)>& createFinish) {
  const ObjectHandle number = GetPool().GetObject(RESNAME);
  goDict.insert(number);
  number->SetParent(targetTrans, Keep::LocalPose);
  const Vec2 offset =
      isRandomPos ? Vec2{Random::Range(-kScatter, kScatter), kScatteredLift} : Vec2{0, kPlainLift};
  number->SetLocalPosition(targetTrans->ToLocal(pos) + offset);
  number->SetLocalScale(1);
  number->SetAsLastSibling();
  createFinish(number);
  return number->Require<ShowDamageView>(".");
}

void DamageTextManager::StandClear(SceneObject& number) {
  const Vec2 size = number.Require<Text>(".")->PreferredSize();
  const Vec2 base = number.LocalPosition();
  const std::vector<ObjectHandle>& inTheWay = InTheWay(number, size);
  float at = base.y;
  // One pass is enough because the list is sorted from the lowest up. With rows 30 high and a
  // start at 20, others at 0, 40 and 100 push the number to 30, 70 and 130; that lift of 110 is
  // within 4 * 30, so it stands. Gaps below a higher number are not used.
  for (const ObjectHandle other : inTheWay) {
    const float height = other->LocalPosition().y;
    if (height > at - size.y) at = std::max(at, height + size.y);
  }
  if (at - base.y <= kClearingRows * size.y) {
    number.SetLocalPosition({base.x, at});
    return;
  }
  // The column is full: its older numbers give way at once rather than vanish under the new one. Hiding one
  // runs its handlers, which may show another number and so refill the list.
  std::vector<ObjectHandle> givingWay = std::move(_inTheWay);
  for (const ObjectHandle other : givingWay) {
    // Stopped first, so that no tween goes on moving an object that the pool may hand out again.
    KillTweens(*other);
    RecycleUI(RESNAME, other);
  }
  _inTheWay = std::move(givingWay);
}

const std::vector<ObjectHandle>& DamageTextManager::InTheWay(const SceneObject& number, Vec2 size) {
  _inTheWay.clear();
  for (const ObjectHandle other : goDict) {
    // Positions are local, so they can be compared only under the same parent.
    if (!other || other.Get() == &number || !other->IsActive() || other->Parent() != number.Parent())
      continue;
    // Half the sum of both widths: 60 and 40 give 50, and numbers exactly 50 apart do not count.
    const float reach = (size.x + other->Require<Text>(".")->PreferredSize().x) / 2.f;
    if (std::abs(other->LocalPosition().x - number.LocalPosition().x) < reach) _inTheWay.push_back(other);
  }
  std::ranges::sort(_inTheWay, {}, [](ObjectHandle other) { return other->LocalPosition().y; });
  return _inTheWay;
}

void DamageTextManager::RecycleUI(const std::string& name, ObjectHandle obj) {
  GetPool().Recycle(name, obj);
  goDict.erase(obj);
}

void DamageTextManager::ClearPool() {
  if (_pool) _pool->ClearAll();
  // The set is emptied before the loop, so a RecycleUI call set off by a destroy cannot change
  // what is being walked.
  for (const ObjectHandle number : std::exchange(goDict, {})) {
    if (number) number->Destroy();
  }
}

}  // namespace tarnwick
