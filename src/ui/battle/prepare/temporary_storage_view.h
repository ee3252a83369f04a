#pragma once

#include "ui/battle/prepare/video_offer_controller.h"
#include "ui/framework/base_view.h"

namespace tarnwick {

struct TemporaryStorageViewParam {
  Callback<void(bool)> callback;  // whether the slot may unlock
};

// Offers to unlock the temporary storage for a video.
class TemporaryStorageView : public PopupView {
  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
};

class TemporaryStorageViewController
    : public VideoOfferController<TemporaryStorageView, TemporaryStorageViewParam> {
 public:
  void OnFreeClick();
  void OnClose() { Conclude()(false); }
};

}  // namespace tarnwick
