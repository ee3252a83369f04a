#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class RichText;

// A message. Given a language id alone it also offers the way to the equipment tab; a second argument fills
// the text's {0} instead.
class PromptView : public PopupView {
 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

 private:
  void GoToEquipment();

  Handle<RichText> m_Info;
  Handle<QbButton> m_RightBtn;
  Handle<QbButton> m_LeftBtn;
};

class PromptViewController : public WindowController<PromptView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
