/*
 * Runs the storage slot on the preparation screen: its video badge and bubble, its position and
 * area, and the window that a click opens. The window's answer comes back to OnAnswer, which hides
 * the badge after a watched video and saves the state in the level's progress.
 */
#include "ui/battle/prepare/temporary_storage.h"

#include "battle/world/game_world_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "ui/battle/prepare/temporary_storage_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr Vec2 kAboveIcon{0, 0.2f};

}  // namespace

TemporaryStorage::TemporaryStorage(ObjectHandle go)
    : m_TemporaryStorageObj(go),
      temporaryStorageAd(go->Require("Ad")),
      temporaryStorageBubble(go->Require("Bubble")),
      temporaryStorageAdImag(go->Require<Image>("Ad")),
      leftTop(go->Require("Area/LeftTop")),
      leftBottom(go->Require("Area/LeftBottom")),
      rightBottom(go->Require("Area/RightBottom")) {
  RefreshAdIcon();
  go->Require<QbButton>(".")->AddListener({this, &TemporaryStorage::OnClick});
}

void TemporaryStorage::SetAdState(bool state) {
  temporaryStorageAd->SetActive(state);
  temporaryStorageBubble->SetActive(state);
}

void TemporaryStorage::RefreshAdIcon() {
  temporaryStorageAdImag->SetSprite(UserHub::Ins().GetCouponSpite(false));
}

// Read from the corner markers at each call, so it follows the layout. With markers at (1, 5), (1,
// 2) and (4, 2) the two points are (1, 2) and (4, 5).
Rect TemporaryStorage::Rect() const {
  return {leftBottom->Position(), {rightBottom->Position().x, leftTop->Position().y}};
}

Vec2 TemporaryStorage::GetPos() const {
  return m_TemporaryStorageObj->Require("Icon")->Position() + kAboveIcon;
}

void TemporaryStorage::OnClick() {
  if (!IsHasAd() || GameWorldManager::Ins().isCarAnim) return;
  TemporaryStorageViewParam param;
  param.callback = {this, &TemporaryStorage::OnAnswer};
  UIManager::Ins().ShowWindowAsync<TemporaryStorageViewController>(false, {param});
}

void TemporaryStorage::OnAnswer(bool watched) {
  // The badge goes before the state is saved, because the saved value is what IsHasAd says at that
  // moment.
  if (watched) SetAdState(false);
  LevelProgressHub::Ins().LevelProgressData().SetIsTemporaryStorageAd(IsHasAd());
}

}  // namespace tarnwick
