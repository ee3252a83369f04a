/*
 * Checks what the player can own, buy and draw: items, the daily shop, coin packs, boxes and the
 * wheel. CheckEconomy asks for the rows that must exist, then runs a checker over each table's
 * rows, and these checkers depend on one another for nothing. CheckSources comes last and compares
 * two whole tables, since whether an item is on sale cannot be seen from its own row. Weights,
 * qualities and prices are held to fixed ranges, and item ids are looked up in the item table.
 */
#include <algorithm>
#include <set>

#include "config/table_check.h"

namespace test {
namespace {

using cfg::gacha::Gacha;
using cfg::item::Item;

constexpr int kCoin = 1, kDiamond = 2;
constexpr int kFragment = 2, kGift = 3, kShard = 4;
constexpr int kForVideo = 1, kForDiamonds = 3;
constexpr int kCertain = 10000;
constexpr int kWheelCells = 8;
constexpr int kLeastWeight = 2;  // the last entry of a draw loses one outcome to the first
constexpr int kEquipTab = 1;

void CheckItem(const cfg::Tables& tables, const Item& item, const RowCheck& row) {
  row.Text("Name", item.Name);
  row.Text("Desc", item.Desc);
  // Coins, fragments and shards are held to more than other items: quality starts at 2 instead of
  // 1, and they must say where to get them.
  const bool canRunShort = item.ID == kCoin || item.ItemType == kFragment || item.ItemType == kShard;
  row.Within("Quality", +item.Quality, canRunShort ? 2 : 1, 5);
  if (canRunShort) row.NotEmpty("Obtaining_method", item.ObtainingMethod);
  for (const cfg::item::method& method : item.ObtainingMethod) {
    row.Text("method_word", method.MethodWord);
    row.Names("method_function", method.MethodFunction, tables.TbFunction);
    // A method may name a function that exists and still fail here, as function 1 is refused.
    row.Require(method.MethodFunction != kEquipTab, "method_function", "cannot lead to the equipment tab");
  }
  if (item.ItemType == kGift) row.NotEmpty("giftbox", item.Giftbox);
  // The loop is not limited to gifts, so a giftbox on another kind of item is checked as well.
  for (const cfg::item::gacha& entry : item.Giftbox) {
    // In a giftbox the Quality field holds an item id. CheckBox reads the same field of the same
    // type as a quality from 2 to 4.
    const Item* content = row.Names("giftbox", entry.Quality, tables.TbItem);
    // Refusing gifts inside gifts also rules out a gift that holds itself.
    row.Require(!content || content->ItemType != kGift, "giftbox", "must not hold gifts");
    row.Require(entry.Chance >= kLeastWeight, "giftbox", "needs weights of 2 or more");
  }
}

void CheckShopSlot(const cfg::Tables& tables, const cfg::shopday::ShopDay& slot, const RowCheck& row) {
  row.Within("cost_type", slot.CostType, 0, kForDiamonds);
  // A slot paid by video needs both a limit and a waiting time; for the other cost types both may
  // be 0.
  if (slot.CostType == kForVideo)
    row.Require(slot.BuyMax > 0 && slot.BuyCd > 0, "buy_max", "and buy_cd must be above 0");
  row.NotEmpty("itemlist", slot.Itemlist);
  for (const cfg::itemchance::shop& offer : slot.Itemlist) {
    row.Names("itemid", offer.Itemid, tables.TbItem);
    row.Positive("itemnum", offer.Itemnum);
    row.Require(offer.Chance >= kLeastWeight, "chance", "must be 2 or more");
    // Only slot 1 is bound to diamonds, and there each offer must be item 2, not just the first.
    row.Require(slot.ID != 1 || offer.Itemid == kDiamond, "itemid",
                "must be diamonds, as the slot's picture shows");
  }
  // No discounts at all is fine, but a listed one must be 1 to 100, so 0 fails.
  for (const cfg::salechance::shop& discount : slot.BuySale) row.Within("sale", discount.Sale, 1, 100);
}

void CheckCoinPack(const cfg::shopgold::ShopGold& pack, const RowCheck& row) {
  // Pack 101 is the one paid by video. The flag picks both the cost type expected and the column
  // that must be positive: daynum for 101, costnum for 102.
  const bool isForVideo = pack.ID == 101;
  row.Rewards("goldnum", pack.Goldnum);
  row.Require(pack.Costtype == (isForVideo ? kForVideo : kForDiamonds), "costtype",
              "must match the pack's button");
  row.Positive(isForVideo ? "daynum" : "costnum", isForVideo ? pack.Daynum : pack.Costnum);
}

void CheckBox(const cfg::Tables& tables, const Gacha& box, const RowCheck& row) {
  if (!box.Extrareward.empty()) row.Rewards("extrareward", box.Extrareward);
  // The chance must be exactly 10000 in at least one entry; 9999 does not count. The other entries
  // may be lower.
  row.Require(std::ranges::count(box.Gachachance, kCertain, &cfg::item::gacha::Chance) > 0, "gachachance",
              "needs a certain entry");
  for (const cfg::item::gacha& draw : box.Gachachance) {
    row.Within("quality", draw.Quality, 2, 4);
    row.Positive("num", draw.Num);
    // The draw's quality picks the pool, so 3 reads Itemlist3 and reports under itemlist3. A pool
    // that no draw uses is not looked at.
    const auto& pool = draw.Quality == 2 ? box.Itemlist2 : draw.Quality == 3 ? box.Itemlist3 : box.Itemlist4;
    const std::string key = fmt::format("itemlist{}", draw.Quality);
    row.NotEmpty(key, pool);
    for (const cfg::item::list& entry : pool) {
      row.Names(key, entry.Id, tables.TbItem);
      row.Require(entry.Chance >= kLeastWeight, key, "needs weights of 2 or more");
    }
  }
}

void CheckBoxLevel(const cfg::Tables& tables, const cfg::gachaup::GachaUp& level, const RowCheck& row) {
  row.Positive("need_exp", level.NeedExp);
  for (const int type : {1, 2}) {
    // The link runs from level to box: level 2 needs a box of type 1 and one of type 2, both with
    // Boxlevel 2.
    const auto matches = [&](const Gacha& box) { return box.BoxType == type && box.Boxlevel == level.ID; };
    row.Require(std::ranges::any_of(tables.TbGacha.DataList, matches), "ID",
                fmt::format("needs a box of type {}", type));
  }
}

void CheckWheelSlot(const cfg::shoplucky::ShopLucky& slot, const RowCheck& row) {
  // The call to Numbered asks for cells 1 to 8, and this refuses a row with an id such as 9.
  row.Within("ID", slot.ID, 1, kWheelCells);
  row.Positive("weight", slot.Weight);
  row.NotEmpty("itemlist", slot.Itemlist);
  for (const cfg::item::drop& prize : slot.Itemlist) {
    // Wrapping the prize in a list of one lets it pass through the same check as other rewards.
    row.Rewards("itemlist", {{prize.Id, prize.Num}});
    row.Positive("itemlist", prize.Weight);
  }
}

// Upgrades need fragments and shards without end, so each must come from somewhere that never runs dry.
void CheckSources(TableCheck& check) {
  // The set must be complete before the items are walked, as an item may be sold in the last slot.
  // Repeated offers change nothing.
  std::set<int> onSale;
  for (const auto& slot : check.tables.TbShopDay.DataList) {
    for (const auto& offer : slot.Itemlist) onSale.insert(offer.Itemid);
  }
  check.EachRow(check.tables.TbItem, [&](const Item& item, const RowCheck& row) {
    if (item.ItemType == kFragment || item.ItemType == kShard)
      row.Require(onSale.contains(item.ID), "ID", "must turn up in the daily shop");
  });
}

}  // namespace

void CheckEconomy(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  // A walk over rows cannot notice a row that is absent, so the needed ids are asked for by
  // number.
  check.HasRows(tables.TbItem, {1, 2, 3, 5, 10});
  check.EachRow(tables.TbItem, std::bind_front(CheckItem, std::cref(tables)));
  check.HasRows(tables.TbShopDay, {1});
  check.EachRow(tables.TbShopDay, std::bind_front(CheckShopSlot, std::cref(tables)));
  check.HasRows(tables.TbShopGold, {101, 102, 103});
  check.EachRow(tables.TbShopGold, CheckCoinPack);
  check.AllNumbered(tables.TbGachaUp, 1, 2);
  check.EachRow(tables.TbGachaUp, std::bind_front(CheckBoxLevel, std::cref(tables)));
  check.EachRow(tables.TbGacha, std::bind_front(CheckBox, std::cref(tables)));
  check.Numbered(tables.TbShopLucky, 1, kWheelCells);
  check.EachRow(tables.TbShopLucky, CheckWheelSlot);
  check.HasRows(tables.TbVipCard, {1, 2});
  CheckSources(check);
}

}  // namespace test
