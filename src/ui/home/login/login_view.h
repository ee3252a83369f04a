#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class QbText;

// The seven-day sign-in: six small cards, a large one, and buttons that take the next day that is due.
class LoginView : public PopupView {
 public:
  void RefrashView();
  void RefrashSignin();
  // The lettering on the last card is a picture, with one for each language.
  void RefrashTextImg();

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs&) override { RefrashView(); }
  void RefrashSevenDayReward();
  void RefreshDays();

  ObjectHandle content;
  Handle<QbButton> getBtn;
  Handle<QbButton> doubleBtn;
  Handle<QbText> gettedText;
  ObjectHandle sevenDay;
  ObjectHandle sevenMask;
  ObjectHandle RewardObj;
};

// A day counts as taken only once its reward has been taken from the reward popup.
class LoginViewController : public WindowController<LoginView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  void GetReward();
  // Twice the day's reward, for a video.
  void DoubleGetReward();

 private:
  void OnEnable(const WindowArgs&) override;
  void OnADSuccess();
  void OnRefrashAllDaily();
  void OnLanguageChanged();
};

}  // namespace tarnwick
