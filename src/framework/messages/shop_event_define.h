#pragma once

#include <memory>

#include "engine/core/event_bus.h"
#include "framework/enums.h"
#include "framework/prelude.h"

namespace tarnwick {

class GoodsData;

// Purchases, and requests to the shop's tab.
struct ShopEventDefine {
  struct UpdateShopView : Message<UpdateShopView> {};
  struct RefrashDailyShopData : Message<RefrashDailyShopData> {};
  struct ShowGoodsInfo : Message<ShowGoodsInfo, std::shared_ptr<GoodsData>> {
    std::shared_ptr<tarnwick::GoodsData> GoodsData;
  };
  struct BuyBox : Message<BuyBox, ShopType> {
    tarnwick::ShopType ShopType;
  };
  struct BuyCoin : Message<BuyCoin> {};
  // Scrolls the shop to its coin offers.
  struct MoveCoinPos : Message<MoveCoinPos> {};
  struct MoveDiamondPos : Message<MoveDiamondPos> {};
};

}  // namespace tarnwick
