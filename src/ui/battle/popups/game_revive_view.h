#pragma once

#include "ui/battle/popups/battle_pauser.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tarnwick {

struct ReviveViewParam {
  // The choice is 0 to fight on where the car fell, and 1 to go back to the grid.
  Callback<void(bool success, int choice)> callback;
};

// Offers the run's one revive for a video, until its countdown runs out.
class GameReviveView : public PopupView, public BattlePauser {
 public:
  void HoldCountdown(bool hold) { hold ? tweener.Pause() : tweener.Play(); }

 private:
  static constexpr float DefaultCountdown = 30;

  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;

  void ResetCountdown();
  void UpdateCountdownVisual(float secondsLeft);

  Handle<Text> countTxt;
  Handle<Image> progressImg;
  float maxTimeVal = DefaultCountdown;  // the countdown's length in seconds
  Tween tweener;
};

// Opened with a ReviveViewParam, which it answers once for each opening, after hiding the window.
class GameReviveViewController : public WindowController<GameReviveView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  void OnClose() { Answer(false, kInPlace); }
  void OnSkip() { OfferVideo(kInPlace); }
  void OnRevive() { OfferVideo(kBackToGrid); }

 private:
  static constexpr int kInPlace = 0;
  static constexpr int kBackToGrid = 1;

  void OnEnable(const WindowArgs& args) override;
  void OfferVideo(int choice);
  void SetWatching(bool isWatching);
  void Answer(bool success, int choice);

  ReviveViewParam _param;
  bool _isWatching = false;
  bool _isAnswered = false;
};

}  // namespace tarnwick
