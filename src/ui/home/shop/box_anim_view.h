#pragma once

#include "engine/core/routine.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace tarnwick {

// A box of the shop bursts open and its items fly out. It is opened with an ItemCounts, the box's ShopType
// and the RewardHelp that pays for it. Nothing can be taken before the first item has landed.
class BoxAnimView : public BoxGachaView {
 public:
  // Its grid begins higher, above the box.
  BoxAnimView() { _startPos = {-291, 586.5f}; }

 private:
  void OnEnable(const WindowArgs& args) override;
  void OnCellArrived() override;

  void PlayBox(ShopType boxType);
  // Lets the items out of the box.
  void GenItem(ShopType boxType);
  ObjectHandle Box(ShopType boxType) const;
};

class BoxAnimViewController : public WindowController<BoxAnimView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
