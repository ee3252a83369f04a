#pragma once

#include "config/item_records.h"
#include "config/schema.h"

// clang-format off

// A slot of the daily shop. With `BuyMax` 0 it sells once each time it is drawn.
CFG_TABLE(shopday, ShopDay,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, CostType, "cost_type")
  (int, BuyMax, "buy_max")
  (int, BuyCd, "buy_cd")
  (std::vector<itemchance::shop>, Itemlist, "itemlist")
  (std::vector<salechance::shop>, BuySale, "buy_sale"))

// A pack of coins, for a video or for diamonds.
CFG_TABLE(shopgold, ShopGold,
  (int, ID, "ID")
  (std::vector<item::reward>, Goldnum, "goldnum")
  (int, Costtype, "costtype")
  (int, Costnum, "costnum")
  (int, Daynum, "daynum")
  (int, Cdtime, "cdtime"))

// A slot of the prize wheel.
CFG_TABLE(shoplucky, ShopLucky,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, Weight, "weight")
  (std::vector<item::drop>, Itemlist, "itemlist"))

// The price and the contents of one type of box at one box level.
CFG_TABLE(gacha, Gacha,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, BoxType, "box_type")
  (int, Boxlevel, "boxlevel")
  (int, AddExp, "add_exp")
  (int, Cost, "cost")
  (std::vector<item::reward>, Extrareward, "extrareward")
  (std::vector<item::gacha>, Gachachance, "gachachance")
  (std::vector<item::list>, Itemlist2, "itemlist2")
  (std::vector<item::list>, Itemlist3, "itemlist3")
  (std::vector<item::list>, Itemlist4, "itemlist4"))

// The experience needed to leave a box level.
CFG_TABLE(gachaup, GachaUp,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::string, Icon, "Icon")
  (int, NeedExp, "need_exp"))

// An offer for real money. The game sells none.
CFG_TABLE(recharge, Recharge,
  (int, ID, "ID")
  (int, NameId, "name_id")
  (int, DesId, "des_id")
  (std::vector<item::reward>, BuyReward, "buy_reward")
  (std::vector<item::reward>, EtrxRewards, "etrx_rewards")
  (int, BuyCard, "buy_card")
  (std::vector<int>, BuyFirstgift, "buy_firstgift")
  (float, Price, "price")
  (std::string, GpId, "gp_id")
  (std::string, GpKey, "gp_key")
  (std::string, IosId, "ios_id")
  (std::string, IosKey, "ios_key"))

// A membership card. The game sells none.
CFG_TABLE(vipcard, VipCard,
  (int, ID, "ID")
  (int, Name, "Name")
  (int, Desc, "Desc")
  (std::vector<item::reward>, VipReward, "vip_reward")
  (std::vector<item::reward>, VipRewardMax, "vip_reward_max")
  (int, VipDays, "vip_days")
  (int, IfFree, "if_free")
  (int, ClearNumMax, "clear_num_max")
  (int, MaxAp, "max_ap")
  (int, ClearGold, "clear_gold"))

// clang-format on
