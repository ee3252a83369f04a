/*
 * Goes down the shop once, from the boxes through the daily goods to the coins, choosing by each
 * daily row's cost type whether to watch a video, press or pass. A locked tab ends it at once.
 */
#include "config/shop_tables.h"
#include "framework/enums.h"
#include "play/bot/hands.h"
#include "play/bot/screens.h"
#include "shell/table_manager.h"

namespace play {
namespace {

using namespace tarnwick;

const std::string kShelves = "ShopView/SafeArea/ShopScroll/Viewport/Content/";

}  // namespace

// It takes what is free, and its diamonds go to the best box.
void GoShopping(Hands& hands) {
  if (!OpenTab(hands, "Shop")) return;
  hands.PressIfMarked(kShelves + "Box/Goods/BigBox/BuyBtn");
  hands.PressVideo(kShelves + "Box/Goods/SuperBox/ADBtn");
  while (hands.PressIfOffered(kShelves + "Box/Goods/SuperBox/BuyBtn")) continue;
  const std::vector<std::string> goods = PathsBelow(kShelves + "Daily/Goods");
  const auto& rows = AllTabs().TbShopDay.DataList;
  for (size_t slot = 0; slot < goods.size(); ++slot) {
    const std::string button = goods[slot] + "/BuyBtn";
    // The button in place N is taken to sell row N of the table, so both must keep the same order;
    // more buttons than rows makes at() throw.
    switch (ShopCostType{rows.at(slot).CostType}) {
      case ShopCostType::Ad: hands.PressVideo(button); break;
      case ShopCostType::Free:
      case ShopCostType::Coin: hands.PressIfOffered(button); break;
      case ShopCostType::Diamond: break;
    }
  }
  hands.PressVideo(kShelves + "Coin/Goods/LittleCoin/BuyBtn");
}

}  // namespace play
