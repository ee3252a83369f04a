/*
 * Fills one day's card with its number, reward and state, which Init works out from the LoginHub.
 * The item is kept so that a later tap can open its description.
 */
#include "ui/home/login/login_cell.h"

#include "config/item_tables.h"
#include "data/hubs/login_hub.h"
#include "engine/ui/image.h"
#include "shell/table_manager.h"
#include "ui/framework/popups/item_info_view.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

// All icons but those of currencies are drawn large.
constexpr float kLargeIconScale = 0.4f;

}  // namespace

REGISTER_COMPONENT(LoginCell);

void LoginCell::Init(int index, int id, int count) {
  itemID = id;
  itemNum = count;
  SetLanguage(Require<RichText>("Top/Text"), kDayText, index);
  Require<RichText>("Icon/Number/Text")->SetText(count);
  ShowIcon();

  LoginHub& login = LoginHub::Ins();
  // CurrRewardIndex is the next day to take. At index 3 and login day 4, days 1 and 2 are masked,
  // days 3 and 4 flash, and day 5 is plain.
  const bool isTaken = index < login.LoginData().CurrRewardIndex();
  const bool isDue = !isTaken && login.GetLoginDayNum() >= index;
  Require("Mask")->SetActive(isTaken);
  Require("Flash")->SetActive(isDue);
  Require<Image>("Top")->SetSprite(LoadSprite("MainViewAtlas", isDue ? "OrangeDayTop" : "GreenDayTop"));
}

void LoginCell::ShowIcon() {
  const auto* row = FindRow(AllTabs().TbItem, itemID);
  // An item without a row keeps the picture the card already has.
  if (!row) return;
  const auto& item = *row;
  const auto icon = Require<Image>("Icon/Image");
  icon->SetSprite(LoadSprite("ItemIcon", item.Icon));
  icon->SetNativeSize();
  icon->Host().SetLocalScale(ItemType{item.ItemType} == ItemType::Currency ? 1 : kLargeIconScale);
}

void LoginCell::OnClick() {
  UIManager::Ins().ShowWindowAsync<ItemInfoViewController>(false, {itemID, itemNum});
}

}  // namespace tarnwick
