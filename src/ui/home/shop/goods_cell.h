#pragma once

#include <memory>

#include "engine/core/date_time.h"
#include "framework/enums.h"
#include "ui/framework/base_cell.h"

namespace cfg::shopday {
struct ShopDay;
}
namespace cfg::item {
struct Item;
}

namespace tarnwick {

class GoodsData;
class QbButton;

// The card of one slot of the daily shop.
class GoodsCell : public BaseCell {
 public:
  void Bind(std::shared_ptr<GoodsData> goodsData, DateTime now);

  void RefreshState(DateTime now);
  // The cooldown of a slot that is sold for a video.
  void RefreshDynamicState(DateTime now);
  // Whether any other slot can be afforded.
  void RefreshCurrencyState();

 private:
  void InitCom();
  void RefreshStaticView();
  void RefreshPrice();
  void ShowVideoBadge();
  void RefreshSellState();
  void OnBuy();
  void ShowInfo();
  ShopCostType CostType() const;

  std::shared_ptr<GoodsData> m_GoodsData;
  const cfg::shopday::ShopDay* m_GoodsTb = nullptr;
  const cfg::item::Item* m_ItemTb = nullptr;
  Handle<QbButton> m_BuyBtn;
  Handle<QbButton> m_IconBtn;
  Vec2 m_DefaultIconBtnSize;
};

}  // namespace tarnwick
