/*
 * Adds a sound to the reward popup, played shortly after its items are shown.
 */
#include "ui/home/rewards/box_gacha_view.h"

#include "shell/audio_manager.h"

namespace tarnwick {
namespace {

constexpr int kArrivalSound = 2;
constexpr double kArrivalSeconds = 0.44;

}  // namespace

REGISTER_WINDOW(BoxGachaViewController);

void BoxGachaView::OnItemsShown() {
  // The manager owns the delayed call, so it must exist before one is scheduled.
  if (!AudioManager::Exists()) return;
  CallAfter(kArrivalSeconds, {&AudioManager::Ins(), [] { AudioManager::Ins().PlayEffect(kArrivalSound); }});
}

}  // namespace tarnwick
