#pragma once

#include "ui/framework/base_controller.h"

namespace tarnwick {

class ItemCell;
class QbText;

// Shows how many of an item the player has, beside a message. Arguments: the item's id and the message.
class ItemPromptView : public BaseView {
 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

 private:
  Handle<QbText> itemName;
  Handle<QbText> info;
  Handle<ItemCell> itemCell;
};

class ItemPromptController : public WindowController<ItemPromptView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
