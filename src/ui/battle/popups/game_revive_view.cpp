/*
 * Runs a countdown over the stopped battle and turns the player's choice, or the lack of one, into
 * a single call of the opener's callback. Both video buttons go through OfferVideo, which holds
 * the countdown until the ad reports back, while the close button and the end of the tween answer
 * at once without success. All these paths meet in Answer.
 */
#include "ui/battle/popups/game_revive_view.h"

#include <cmath>

#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/video/advertisement.h"

namespace tarnwick {

REGISTER_WINDOW(GameReviveViewController);

void GameReviveView::OnInit() {
  progressImg = Require<Image>("SafeArea/Panel/Timer/Fore");
  countTxt = Require<Text>("SafeArea/Panel/Timer/Fore/Text");
  Require<Image>("SafeArea/BtnSkip/Image")->SetSprite(UserHub::Ins().GetCouponSpite(false));
  Require<Image>("SafeArea/BtnRevive/Image")->SetSprite(UserHub::Ins().GetCouponSpite(true));
  const auto controller = Ctrl<GameReviveViewController>();
  BindButton("SafeArea/Panel/BtnClose", {controller, &GameReviveViewController::OnClose});
  BindButton("SafeArea/BtnSkip", {controller, &GameReviveViewController::OnSkip});
  BindButton("SafeArea/BtnRevive", {controller, &GameReviveViewController::OnRevive});
}

void GameReviveView::OnEnable(const WindowArgs&) {
  PauseBattle();
  ResetCountdown();
  // The value runs from 30 to 0 over 30 seconds, so it is the seconds left. It has to be unscaled,
  // because PauseBattle has just set the time scale to 0.
  tweener = TweenNumber(maxTimeVal, 0, maxTimeVal, {this, &GameReviveView::UpdateCountdownVisual})
                .Ease(Easing::Linear)
                .Unscaled()
                .OnComplete({Ctrl<GameReviveViewController>(), &GameReviveViewController::OnClose});
}

void GameReviveView::OnDisable() {
  tweener.Kill();
  ResumeBattle();
}

void GameReviveView::ResetCountdown() {
  tweener.Kill();
  UpdateCountdownVisual(maxTimeVal);
}

void GameReviveView::UpdateCountdownVisual(float secondsLeft) {
  // Rounded up, so 29.2 seconds left reads 30 and 0 appears only when the time is up.
  countTxt->SetText(ToInt(std::ceil(secondsLeft)));
  progressImg->SetFillAmount(secondsLeft / maxTimeVal);
}

void GameReviveViewController::OnEnable(const WindowArgs& args) {
  _isWatching = _isAnswered = false;
  if (args.Count() == 0) return;
  const auto* param = args.Find<ReviveViewParam>(0);
  _param = param ? *param : ReviveViewParam();
}

void GameReviveViewController::OfferVideo(int choice) {
  if (_isWatching) return;
  // Set before the request, so the countdown is already held whenever the ad reports; a request
  // that is refused lets it run on.
  SetWatching(true);
  const auto onVideo = [this, choice](bool success) { Answer(success, choice); };
  if (!Advertisement::Instance().ShowRewardAd({this, onVideo})) SetWatching(false);
}

// A long video must not cost the player the revive that it pays for.
void GameReviveViewController::SetWatching(bool isWatching) {
  _isWatching = isWatching;
  View()->HoldCountdown(isWatching);
}

void GameReviveViewController::Answer(bool success, int choice) {
  // Only the first answer passes. The close button still works during a video, so the video's
  // report may come after the callback has been called.
  if (std::exchange(_isAnswered, true)) return;
  CloseSelf();
  _param.callback(success, choice);
}

}  // namespace tarnwick
