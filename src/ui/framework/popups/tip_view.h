#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class RichText;

// A short remark, which a tap anywhere dismisses.
class TipView : public PopupView {
 public:
  // The format fills the {0} of the text with the language id `tip`.
  static void Show(int tip, const std::string& format = {});

 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

 private:
  Handle<RichText> m_TipText;
};

class TipViewController : public WindowController<TipView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
