#include "ui/battle/damage_text_manager.h"

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "shell/res_manager.h"

namespace tarnwick {
namespace {

constexpr int kScatter = 100;
constexpr float kScatteredLift = 20;
constexpr float kPlainLift = 50;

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
  view->Show(floatingText, view->Host().LocalPosition() + Vec2{0, height}, style);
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

void DamageTextManager::RecycleUI(const std::string& name, ObjectHandle obj) {
  GetPool().Recycle(name, obj);
  goDict.erase(obj);
}

void DamageTextManager::ClearPool() {
  if (_pool) _pool->ClearAll();
  for (const ObjectHandle number : std::exchange(goDict, {})) {
    if (number) number->Destroy();
  }
}

}  // namespace tarnwick
