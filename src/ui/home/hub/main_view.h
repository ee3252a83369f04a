#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/base_controller.h"

namespace tarnwick {

class QbText;

// The frame round every home screen: the currency bar, the five tabs at the bottom and, on the levels tab,
// the power bar and the buttons at the top. It is built anew each time the player comes home.
class MainView : public BaseView {
 public:
  // Shows or hides the power bar, if the home screen is there.
  static void SetPowerObj(bool isActive);

 private:
  friend class MainViewController;

  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void OnDisable() override;
  void Update();

  void SetBtn();
  void BindWindows();
  template <class T>
  void BindTab(Handle<QbButton> tab);
  template <class T>
  void BindPopup(Handle<QbButton> button);
  // Makes T the one tab window that is shown.
  template <class T>
  void OpenWindow();
  void CurrencyJump();

  void ClickCatalogue(Handle<QbButton> btn);
  void ChangeBtnView(std::string_view catalogue);
  void RefreshCurrencyText();

  Handle<QbText> m_DiamondText;
  Handle<QbText> m_CoinText;
  Handle<QbText> m_PowerText;
  ObjectHandle PowerObj;
  ObjectHandle levelShowObj;
  Handle<QbButton> settingBtn;
  Handle<QbButton> LoginBtn;
  Handle<QbButton> TaskBtn;
  Handle<QbButton> PrizeWheelBtn;
  Handle<QbButton> levelBtn;
  Handle<QbButton> shopBtn;
  Handle<QbButton> equipBtn;
  Handle<QbButton> garageBtn;
  Handle<QbButton> activityBtn;
  std::vector<Handle<QbButton>> m_BtnsList;
  CallbackList<> m_HideTabWindows;
};

// Keeps the frame's locks, badges and countdown current, and answers requests to jump to a function.
class MainViewController : public WindowController<MainView, WindowLayer::CHILD, CacheTime::MAX> {
 public:
  // Locks the functions that the player's chapter has not opened yet.
  void RefreshBtnShow();
  // Presses the buttons that lead there; a locked one does nothing.
  void SkipView(FuncType funcType);

 private:
  void OnEnable(const WindowArgs& args) override;
  void OnDisable() override;

  void SetLock(int funcID, bool islock);
  void OnCurrencyChanged();
  // Jumps, and the task button's shake.
  template <class Message>
  void OnBuyFirstExchange(const Message& message);
  void RefreshTaskShake();
  void RefreshPowerTime();
};

}  // namespace tarnwick
