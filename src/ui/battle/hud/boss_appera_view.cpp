/*
 * Hooks the window's closing to the completion event of its skeleton's animation state during
 * initialisation.
 */
#include "ui/battle/hud/boss_appera_view.h"

#include "engine/animation/ui_skeleton.h"

namespace tarnwick {

REGISTER_WINDOW(BossApperaViewController);

void BossApperaView::OnInit() {
  Require<UiSkeleton>("SafeArea/Animator")
      ->State()
      .onComplete.AddUnique({this, &BossApperaView::OnAnimationEnd});
}

}  // namespace tarnwick
