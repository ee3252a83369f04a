/*
 * Draws one daily shop slot and passes its taps on. Bind looks up the slot's shop row and item and
 * draws everything; later calls redraw just what a sale, time or the player's wealth can change.
 * The buy button's lock is split by kind of cost: RefreshDynamicState sets it for a slot paid by
 * video, RefreshCurrencyState for the others. Without a shop row the refreshes do nothing.
 */
#include "ui/home/shop/goods_cell.h"

#include "config/item_tables.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "shell/table_manager.h"
#include "ui/framework/popups/item_info_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/shop/price_button.h"

namespace tarnwick {
namespace {

constexpr const char* kAtlas = "ItemIcon";
constexpr int kBuysLeftText = 2040;
constexpr int kDiamondGoods = 1;
constexpr Vec2 kDiamondBoxSize{200, 200};
constexpr int ADWidth = 55;
constexpr int ADHeight = 40;
constexpr int CurrencyWidth = 52;
constexpr int CurrencyHeight = 52;

}  // namespace

REGISTER_COMPONENT(GoodsCell);

void GoodsCell::InitCom() {
  m_BuyBtn = Require<QbButton>("BuyBtn");
  m_IconBtn = Require<QbButton>("IconBtn");
  // Noted before a diamond box can change the size, as RefreshStaticView goes back to this one
  // when the card is bound to other goods.
  m_DefaultIconBtnSize = m_IconBtn->Host().SizeDelta();
  m_BuyBtn->ClearAddListener({this, &GoodsCell::OnBuy});
  m_IconBtn->ClearAddListener({this, &GoodsCell::ShowInfo});
  SetOnOffer(*m_BuyBtn, false);
}

void GoodsCell::Bind(std::shared_ptr<GoodsData> goodsData, DateTime now) {
  // The first Bind finds the buttons; a card bound again keeps them and their listeners.
  if (!m_BuyBtn) InitCom();
  m_GoodsData = std::move(goodsData);
  m_GoodsTb = AllTabs().TbShopDay.GetOrDefault(m_GoodsData->GoodsID());
  m_ItemTb = AllTabs().TbItem.GetOrDefault(m_GoodsData->ItemID());
  RefreshStaticView();
  RefreshState(now);
}

// Reads the row without a check, so callers must have tested m_GoodsTb.
ShopCostType GoodsCell::CostType() const { return ShopCostType{m_GoodsTb->CostType}; }

void GoodsCell::RefreshStaticView() {
  if (!m_GoodsTb || !m_ItemTb) return;
  SetLanguage(Require<RichText>("Name"), m_ItemTb->Name);
  Require<Image>("Backdrop")->SetSprite(LoadSprite("ShopViewAtlas", Format("niche_{0}", m_ItemTb->Quality)));
  RefreshPrice();
  const bool isDiamondBox = m_GoodsData->GoodsID() == kDiamondGoods;
  m_IconBtn->Host().SetSizeDelta(isDiamondBox ? kDiamondBoxSize : m_DefaultIconBtnSize);
  m_IconBtn->ChangeImg(LoadSprite(kAtlas, isDiamondBox ? "DiamondBox" : m_ItemTb->Icon));
}

void GoodsCell::RefreshPrice() {
  const auto label = Require<RichText>("BuyBtn/Text");
  const auto showIcon = [this](const char* sprite, Vec2 size) {
    const auto icon = Require<Image>("BuyBtn/Icon");
    icon->SetSprite(LoadSprite(kAtlas, sprite));
    icon->Host().SetSizeDelta(size);
  };
  // This sets the button's look but leaves its lock alone: Bind calls RefreshState afterwards to
  // decide that.
  switch (CostType()) {
    case ShopCostType::Free: return ShowFree(*m_BuyBtn, label);
    case ShopCostType::Ad: ShowVideoBadge(); return ShowOneVideo(*m_BuyBtn, label);
    case ShopCostType::Coin:
    case ShopCostType::Diamond:
      showIcon(CostType() == ShopCostType::Coin ? "Item_gold" : "Item_diamond",
               Vec2(CurrencyWidth, CurrencyHeight));
      return ShowPrice(*m_BuyBtn, label, m_GoodsData->ItemPrice());
  }
}

// A coupon pays in place of the video while the player holds one, and the badge says so.
void GoodsCell::ShowVideoBadge() {
  const auto icon = Require<Image>("BuyBtn/Icon");
  icon->SetSprite(UserHub::Ins().GetAdCoupon() > 0 ? UserHub::Ins().GetCouponSpite(true)
                                                   : LoadSprite(kAtlas, "BlueAD"));
  icon->Host().SetSizeDelta(Vec2(ADWidth, ADHeight));
}

void GoodsCell::RefreshState(DateTime now) {
  if (!m_GoodsTb) return;
  RefreshSellState();
  RefreshDynamicState(now);
  RefreshCurrencyState();
}

void GoodsCell::RefreshSellState() {
  const bool isSold = m_GoodsData->IsSell();
  Require("SellOut")->SetActive(isSold);
  m_BuyBtn->Host().SetActive(!isSold);
  const auto count = Require<RichText>("IconBtn/Number/Text");
  count->Host().SetActive(!isSold);
  count->SetText(Format("X{0}", m_GoodsData->ItemNum()));
  const auto buysLeft = Require<RichText>("BuyNum");
  buysLeft->Host().SetActive(m_GoodsData->BuyNum() > 0);
  SetLanguage(buysLeft, kBuysLeftText, m_GoodsData->BuyNum());
}

void GoodsCell::RefreshDynamicState(DateTime now) {
  if (!m_GoodsTb || CostType() != ShopCostType::Ad) return;
  ShowVideoBadge();
  // A slot neither sold nor cooling down gets an unlocked button with its red point lit; either
  // condition locks it and puts the point out.
  SetOnOffer(*m_BuyBtn, !m_GoodsData->IsSell() && !ShopHub::Ins().IsGoodsAdCD(m_GoodsData->GoodsID(), now));
}

void GoodsCell::RefreshCurrencyState() {
  if (!m_GoodsTb) return;
  const bool isSold = m_GoodsData->IsSell();
  const int price = m_GoodsData->ItemPrice();
  switch (CostType()) {
    case ShopCostType::Free: return m_BuyBtn->SetLock(isSold);
    // Exact money is enough: at a price of 100, 100 coins unlock the button and 99 lock it.
    case ShopCostType::Coin: return m_BuyBtn->SetLock(isSold || UserHub::Ins().GetCoinNum() < price);
    case ShopCostType::Diamond: return m_BuyBtn->SetLock(isSold || UserHub::Ins().GetDiamondNum() < price);
    // The cooldown decides this lock, so a change of wealth redraws the badge alone.
    case ShopCostType::Ad: return ShowVideoBadge();
  }
}

// m_GoodsData is read at the tap, so the listener set once in InitCom buys whatever slot the card
// was last bound to.
void GoodsCell::OnBuy() { ShopHub::Ins().BuyGoods(m_GoodsData->GoodsID()); }

void GoodsCell::ShowInfo() {
  UIManager::Ins().Show<ItemInfoViewController>({m_GoodsData->ItemID(), m_GoodsData->ItemNum()});
}

}  // namespace tarnwick
