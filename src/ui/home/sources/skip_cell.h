#pragma once

#include "config/item_records.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

// One way to obtain an item. Its Go button leads there, closing the popups on the way, once that place is
// unlocked.
class SkipCell : public BaseCell {
 public:
  // Takes a cfg::item::method.
  void Init(const WindowArgs& args) override;

 private:
  void Go();

  cfg::item::method method;
};

}  // namespace tarnwick
