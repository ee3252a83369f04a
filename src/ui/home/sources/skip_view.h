#pragma once

#include "config/item_tables.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Template;
}

namespace tarnwick {

// Says where an item comes from, with a button that leads to each place. Opened with the item's id and,
// for a car's fragment, `true`, which adds a panel with the progress toward that car or its next star.
class SkipView : public PopupView {
 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

 private:
  void ShowPrompt(const cfg::item::Item& item);
  void ShowMethods(const cfg::item::Item& item);
  void FillCarPanel(const cfg::item::Item& item);

  AssetPtr<Template> m_SkipCell;
};

class SkipViewController : public WindowController<SkipView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
