#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class ItemCell;
class RichText;

// Describes an item. Arguments: its id and a count.
class ItemInfoView : public PopupView {
 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

 private:
  Handle<RichText> m_Info;
  Handle<ItemCell> m_ItemCell;
};

class ItemInfoViewController : public WindowController<ItemInfoView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
