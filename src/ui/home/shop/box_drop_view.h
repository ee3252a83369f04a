#pragma once

#include "ui/framework/base_controller.h"

namespace engine {
class Template;
}

namespace tarnwick {

// What both boxes can hold, a page for each box level. It starts at the player's own.
class BoxDropView : public PopupView {
 public:
  void CtrlDropShow(bool isRight);

 private:
  void OnInit() override;
  void GenerateDropCell();
  void ShowDrops(ShopType boxType, ObjectHandle container);

  ObjectHandle boxDropInfoShow;
  AssetPtr<Template> dropCell;
  int infoShowLevel = 1;
};

class BoxDropViewController : public WindowController<BoxDropView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
