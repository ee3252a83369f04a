#pragma once

#include <optional>

#include "ui/framework/base_controller.h"
#include "ui/framework/cell_list.h"
#include "ui/home/shop/goods_cell.h"

namespace tarnwick {

// The shop tab: boxes, the day's goods and coin packs in one list. Its buttons only ask the ShopHub, whose
// messages then have it redrawn.
class ShopView : public BaseView {
 private:
  friend class ShopViewController;

  void OnInit() override;
  void OnEnable(const WindowArgs&) override { RefreshAll(); }

  void InitComBox(ObjectHandle block);
  void InitComDaily(ObjectHandle block);
  void InitComCoin(ObjectHandle block);

  void RefreshAll();
  void RefreshBoxBtn();
  void RefreshBoxLevel();
  void RefreshDailyGoodsShow();
  void RefreshDailyGoodsTimesText();
  void RefreshDailyGoodsBtnState(bool isCoolingDown);
  void RefreshGoodsState(DateTime now);
  void RefreshGoodsDynamicState(DateTime now);
  void RefreshGoodsCurrencyState();
  void RefreshCoinText();
  void RefreshLittleCoinBtnState(bool isCoolingDown);
  void RefreshCountdowns(DateTime now);
  void RefreshDayTime(TimeSpan gap);
  void RefreshBoxTime(TimeSpan gap);
  void RefreshDailyGoodsTime(DateTime now);
  void RefreshLittleTime(DateTime now);

  ObjectHandle boxs;
  ObjectHandle m_BoxLevel;
  Handle<QbButton> BigBoxBuyBtn;
  Handle<QbButton> SuperBoxBuyBtn;
  Handle<QbButton> SuperBoxADBtn;
  std::optional<int> _shownBoxLevel;

  ObjectHandle m_DailyPrompt;
  CellList<GoodsCell> m_GoodsCells;
  Handle<QbButton> refrashGoodsBtn;

  ObjectHandle m_Coins;
  Handle<QbButton> LittleCoin;
  Handle<QbButton> MediumCoin;
  Handle<QbButton> LargeCoin;
};

class ShopViewController : public WindowController<ShopView, WindowLayer::WINDOW, CacheTime::TENM> {
 public:
  // Rolls the day's goods again, for a video.
  void RefreshDailyGoods();

 private:
  void OnEnable(const WindowArgs& args) override;

  void OnBuyCoin();
  void OnCurrencyChanged();
  void OnSecond();
  void ScrollToCoins();
};

}  // namespace tarnwick
