/*
 * Walks the loaded tables and looks up the item ids in their rewards, prices and offers.
 * FindUnknownItems hands References a table and a function that lists the fields of a row; Each
 * calls that function with a `check` already bound to the table and the row. An unknown item adds
 * a line to `faults` and the walk goes on, so one call reports them all. Fields are not found by
 * themselves: a new one that names an item needs its own `check` here.
 */
#include "config/item_references.h"

#include <fmt/format.h>

#include "config/car_tables.h"
#include "config/chapter_tables.h"
#include "config/gift_tables.h"
#include "config/item_tables.h"
#include "config/setting_tables.h"
#include "config/shop_tables.h"
#include "config/tables.h"
#include "config/task_tables.h"
#include "config/weapon_tables.h"

namespace cfg {
namespace {

using Rewards = std::vector<item::reward>;

// Holds the tables by reference, so they must outlive it.
class References {
 public:
  explicit References(const Tables& tables) : _tables(tables) {}

  // Calls `visit(row, check)` for each row, where `check(key, id)` and `check(key, rewards)` test a field.
  template <class Table>
  void Each(const Table& table, const auto& visit) {
    for (const auto& row : table.DataList) {
      // Generic, so that the type of `ids` picks the overload of Check: a single id or a list of
      // rewards.
      const auto check = [&](std::string_view key, const auto& ids) { Check(table, row.ID, key, ids); };
      visit(row, check);
    }
  }

  std::vector<std::string> faults;

 private:
  void Check(const TableBase& table, int row, std::string_view key, int id) {
    // The lookup alone decides, so no id is exempt: a field that holds 0 is a fault too, unless
    // there is an item 0.
    if (_tables.TbItem.GetOrDefault(id)) return;
    faults.push_back(fmt::format(R"({}, row {}, key "{}": names item {}, which {} lacks)", table.FileName(),
                                 row, key, id, _tables.TbItem.FileName()));
  }
  // If only item 1 exists, a list of items 1, 99 and 99 adds two equal faults. An empty list adds
  // none.
  void Check(const TableBase& table, int row, std::string_view key, const Rewards& rewards) {
    for (const item::reward& reward : rewards) Check(table, row, key, reward.Id);
  }

  const Tables& _tables;
};

}  // namespace

std::vector<std::string> FindUnknownItems(const Tables& tables) {
  References references(tables);
  references.Each(tables.TbCar, [](const car::Car& car, const auto& check) {
    check("shard_id", car.ShardId);
    check("unlock", car.Unlock);
    // The fault names the list's key, here "star_up", and not the record's own "star_need_item".
    for (const upstar::car& step : car.StarUp) check("star_up", step.StarNeedItem);
  });
  references.Each(tables.TbCarUp,
                  [](const carup::CarUp& level, const auto& check) { check("cost", level.Cost); });
  references.Each(tables.TbChapter, [](const chapter::Chapter& chapter, const auto& check) {
    // The pairs refer to the row's lists and copy none. Each key must match the field beside it,
    // or the fault would point to the wrong one.
    const std::pair<const char*, const Rewards&> fields[] = {
        {"clear_reward", chapter.ClearReward},  {"box_reward1", chapter.BoxReward1},
        {"box_reward2", chapter.BoxReward2},    {"box_reward3", chapter.BoxReward3},
        {"pass_reward", chapter.PassReward},    {"faid_reward1", chapter.FaidReward1},
        {"faid_reward2", chapter.FaidReward2},  {"faid_reward3", chapter.FaidReward3},
        {"faid_reward4", chapter.FaidReward4},  {"faid_reward5", chapter.FaidReward5},
        {"faid_reward6", chapter.FaidReward6},  {"faid_reward7", chapter.FaidReward7},
        {"faid_reward8", chapter.FaidReward8},  {"faid_reward9", chapter.FaidReward9},
        {"faid_reward10", chapter.FaidReward10}};
    for (const auto& [key, rewards] : fields) check(key, rewards);
  });
  references.Each(tables.TbLevelEndlessbox,
                  [](const levelendlessbox::LevelEndlessbox& box, const auto& check) {
                    check("box_reward", box.BoxReward);
                    check("wave_reward", box.WaveReward);
                  });
  references.Each(tables.TbFunction,
                  [](const function::Function& row, const auto& check) { check("reward", row.Reward); });
  references.Each(tables.TbItem, [](const item::Item& gift, const auto& check) {
    // In a gift this field holds an item id, not a rarity.
    for (const item::gacha& content : gift.Giftbox) check("giftbox", content.Quality);
  });
  references.Each(tables.TbLoginReward, [](const loginreward::LoginReward& day, const auto& check) {
    check("reward", day.Reward);
  });
  references.Each(tables.TbTimeGift,
                  [](const timegift::TimeGift& gift, const auto& check) { check("reward1", gift.Reward1); });
  references.Each(tables.TbFirstGift, [](const firstgift::FirstGift& gift, const auto& check) {
    check("reward1", gift.Reward1);
    check("reward2", gift.Reward2);
    check("reward3", gift.Reward3);
  });
  references.Each(tables.TbShopDay, [](const shopday::ShopDay& slot, const auto& check) {
    for (const itemchance::shop& offer : slot.Itemlist) check("itemlist", offer.Itemid);
  });
  references.Each(tables.TbShopGold,
                  [](const shopgold::ShopGold& pack, const auto& check) { check("goldnum", pack.Goldnum); });
  references.Each(tables.TbShopLucky, [](const shoplucky::ShopLucky& slot, const auto& check) {
    for (const item::drop& prize : slot.Itemlist) check("itemlist", prize.Id);
  });
  references.Each(tables.TbGacha, [](const gacha::Gacha& box, const auto& check) {
    check("extrareward", box.Extrareward);
    const std::pair<const char*, const std::vector<item::list>&> pools[] = {
        {"itemlist2", box.Itemlist2}, {"itemlist3", box.Itemlist3}, {"itemlist4", box.Itemlist4}};
    // Passing on the pool's key tells apart the lists of one box in the faults.
    for (const auto& [key, pool] : pools) {
      for (const item::list& entry : pool) check(key, entry.Id);
    }
  });
  references.Each(tables.TbRecharge, [](const recharge::Recharge& offer, const auto& check) {
    check("buy_reward", offer.BuyReward);
    check("etrx_rewards", offer.EtrxRewards);
  });
  references.Each(tables.TbVipCard, [](const vipcard::VipCard& card, const auto& check) {
    check("vip_reward", card.VipReward);
    check("vip_reward_max", card.VipRewardMax);
  });
  references.Each(tables.TbWeapon, [](const weapon::Weapon& piece, const auto& check) {
    // Only the first number is tested as an item id. The list may be empty, and reading its first
    // element would then be undefined behaviour.
    if (!piece.NeedWeapon.empty()) check("need_weapon", piece.NeedWeapon[0]);
  });
  // Generic because the task tables have different row classes; it needs no more than a `Reward`
  // field.
  const auto task = [](const auto& row, const auto& check) { check("reward", row.Reward); };
  references.Each(tables.TbTaskDay, task);
  references.Each(tables.TbTaskDayBox, task);
  references.Each(tables.TbTaskWeek, task);
  references.Each(tables.TbTaskWeekBox, task);
  references.Each(tables.TbTaskMain, task);
  // `faults` is a member and not a local variable, so without the move this would copy the list.
  return std::move(references.faults);
}

}  // namespace cfg
