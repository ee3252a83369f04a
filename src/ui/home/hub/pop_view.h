#pragma once

#include <string>
#include <vector>

#include "ui/framework/base_controller.h"

namespace tarnwick {

class RichText;

// What a dialog says and does. It has two buttons only if it has both actions.
struct PopInfo {
  std::string contentText;  // already translated
  Action LeftBtnCallBack = {};
  Action RightBtnCallBack = {};
  bool isOpenRightBtn = true;  // whether a lone button is shown
  bool isMask = true;
  bool OkBtnCloseView = true;  // whether a button closes the dialog before its action runs
};

// A question or a notice. A touch beside it does nothing.
class PopView : public BaseView {
 public:
  void SetView(const PopInfo& model);
  const PopInfo& Model() const { return m_Model; }

 private:
  void OnInit() override;
  void AddBtnAciton();
  void Answer(Action action);

  Handle<QbButton> RightBtn;
  Handle<RichText> m_ContentText;
  ObjectHandle MaskImage;
  ObjectHandle bottom;
  ObjectHandle twoBottom;
  PopInfo m_Model;
};

class PopViewController : public WindowController<PopView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  static void StartView(PopInfo popInfo);
  static void StartView(std::string contentText, Action callBack = {});
  static void StartView(std::string contentText, Action leftBtnCallback, Action rightBtnCallBack);
  // Each text on a line of its own.
  static void StartNewLineView(const std::vector<std::string>& contentTextList);

 private:
  void OnEnable(const WindowArgs& args) override;
};

}  // namespace tarnwick
