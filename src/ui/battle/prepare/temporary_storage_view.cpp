/*
 * Wires the popup's buttons to its controller, which answers through the callback given at
 * opening: closing answers false, while the free button starts a rewarded video and passes on its
 * result.
 */
#include "ui/battle/prepare/temporary_storage_view.h"

#include "data/hubs/user_hub.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "shell/video/advertisement.h"

namespace tarnwick {

REGISTER_WINDOW(TemporaryStorageViewController);

void TemporaryStorageView::OnInit() {
  const auto controller = Ctrl<TemporaryStorageViewController>();
  BindButton("SafeArea/Panel/FreeBtn", {controller, &TemporaryStorageViewController::OnFreeClick});
  for (const char* path : {"BG", "SafeArea/Panel/CloseBtn"}) {
    BindButton(path, {controller, &TemporaryStorageViewController::OnClose});
  }
}

void TemporaryStorageView::OnEnable(const WindowArgs&) {
  Require<Image>("SafeArea/Panel/FreeBtn/Icon")->SetSprite(UserHub::Ins().GetCouponSpite(true));
}

void TemporaryStorageViewController::OnFreeClick() {
  // Concluding comes first, so a second tap gets an empty answer and returns below: one opening
  // starts at most one video.
  const Answer answer = Conclude();
  if (!answer) return;
  // Not owned by the popup, which is gone before the video ends.
  Advertisement::Instance().ShowRewardAd(Answer::Unowned([answer](bool watched) {
    answer(watched);
    LogInfo(watched ? "LOL 看广告成功" : "LOL 看广告失败");
  }));
}

}  // namespace tarnwick
