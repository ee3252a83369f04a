#pragma once

#include <array>

#include "ui/framework/base_controller.h"

namespace tarnwick {

// The gate to the endless road: the week's best wave, the boxes that it has earned, three to a page, and the
// button that starts a run. The home screen's power bar stays in sight above it.
class EndlessPopView : public BaseView {
 public:
  static constexpr int kBoxesPerPage = 3;

  void RefrashView();

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void OnDisable() override;

  // A place on the page is 1, 2 or 3; a box is numbered through all pages.
  int BoxAt(int place) const;
  void RefrashNodeBox();
  void RefrashCtrlBtn();
  void OnClickNode(int place);
  void SetRewardItemShow(int place);
  void CloseNodeInfo();

  Handle<class EndlessPopController> winCtrl;
  std::array<Handle<QbButton>, kBoxesPerPage> nodesDic;
  Handle<QbButton> BoxLeft;
  Handle<QbButton> BoxRight;
  Handle<QbButton> StartBtn;
};

class EndlessPopController : public WindowController<EndlessPopView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  // From 0.
  int CurrWavePage() const { return _currWavePage; }
  // Turns the page; the arrows are shown only where a page lies that way.
  void LevelCtrl(bool isRight);
  void StartGame();

 private:
  void OnEnable(const WindowArgs& args) override;

  int _currWavePage = 0;
};

}  // namespace tarnwick
