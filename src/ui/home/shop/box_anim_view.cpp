/*
 * Plays a shop box's opening and starts the reward popup's flight from it. OnEnable stores the
 * items and the action, hides the panel and locks the take button; half a second later GenItem
 * shows the panel and sends the cells off, and the first to arrive unlocks the button.
 */
#include "ui/home/shop/box_anim_view.h"

#include "engine/animation/animation_state.h"
#include "engine/animation/ui_skeleton.h"
#include "framework/log.h"
#include "shell/audio_manager.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

constexpr int kOpeningSound = 24;
constexpr double kOpeningSeconds = 0.5;

}  // namespace

REGISTER_WINDOW(BoxAnimViewController);

// Any type but BigBox gives the super box, so PlayBox checks the type itself before it shows one.
ObjectHandle BoxAnimView::Box(ShopType boxType) const {
  return Require(boxType == ShopType::BigBox ? "BigBoxAnim" : "SuperBoxAnim");
}

void BoxAnimView::OnEnable(const WindowArgs& args) {
  if (args.Count() < 2) return;
  m_ItemDic = args.Get<ItemCounts>(0);
  const ShopType boxType = args.Get<ShopType>(1);
  const auto* help = args.Find<RewardHelp>(2);
  rewardHelp = help ? *help : RewardHelp{};
  ClearCells();
  Require("Board/Panel")->SetActive(false);
  getBtn->SetLock(true);
  PlayBox(boxType);
  CallAfter(kOpeningSeconds, {this, [this, boxType] { GenItem(boxType); }});
}

void BoxAnimView::PlayBox(ShopType boxType) {
  if (boxType != ShopType::BigBox && boxType != ShopType::SuperBox) return Log::Warning("请传入宝箱类型");
  for (const ShopType type : {ShopType::BigBox, ShopType::SuperBox}) Box(type)->SetActive(type == boxType);
  Box(boxType)->Get<UiSkeleton>()->State().Set(0, "animation", false);
  if (AudioManager::Exists()) AudioManager::Ins().PlayEffect(kOpeningSound);
}

void BoxAnimView::GenItem(ShopType boxType) {
  // With no items no cell will arrive to unlock the button, so it is unlocked here.
  if (m_ItemDic.empty()) return getBtn->SetLock(false);
  Require("Board/Panel")->SetActive(true);
  // The box's place, in the frame that the cells fly in.
  ShowItems(Board()->ToLocal(Box(boxType)->Position()));
}

void BoxAnimView::OnCellArrived() { getBtn->SetLock(false); }

}  // namespace tarnwick
