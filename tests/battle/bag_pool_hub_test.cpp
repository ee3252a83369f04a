/*
 * Checks which offers BagPoolHub hands out: the first weapons, the normal draws, which depend on
 * what is equipped and what fits the grid, and the senior draws by weight. Draws are random, so
 * the tests after the first repeat them many times and look at the set or the share that comes
 * out.
 */
#include "battle/grid/bag_pool_hub.h"

#include <set>

#include "config/equip_type.h"
#include "data/hub_test.h"
#include "data/hubs/equip_hub.h"

namespace test {
namespace {

using namespace tarnwick;

class BagPool : public HubTest {
 public:
  static constexpr int kDraws = 2000;

  static BagPoolHub& Hub() { return BagPoolHub::Ins(); }
  static int KindOf(BagPoolHub::Offer offer) { return AllTabs().TbWeaponMerge.Get(offer->Value).Weaponid; }
  static bool IsCells(BagPoolHub::Offer offer) { return offer->Rewardtype == BagPoolHub::kGridReward; }
};

TEST_F(BagPool, TheFirstOffersAreDifferentWeaponsOfTheFirstLevel) {
  const auto offers = Hub().GetInitWeapon(20);
  EXPECT_GE(offers.size(), 3u);
  std::set<int> kinds;
  for (const auto offer : offers) {
    // The last digit of the merge id tells the level: 110001 would pass, 110002 would not.
    EXPECT_EQ(offer->Value % 10, 1);
    EXPECT_FALSE(cfg::EquipType::IsSupport(KindOf(offer)));
    EXPECT_TRUE(kinds.insert(KindOf(offer)).second);
  }
}

TEST_F(BagPool, OffersOnlyWhatIsEquippedOrFitsAndAtMostOneVideoLock) {
  GridCells grid;
  for (auto& row : grid) row.fill(1);
  // Just these two cells, side by side, differ from the rest, which leaves shapes 1 and 2 as the
  // only cell rewards below.
  grid[6][3] = grid[6][4] = 0;
  std::set<int> kinds, shapes;
  int locks = 0;
  for (int i = 0; i < kDraws; ++i) {
    const auto offers = Hub().GetRandomNormalEquip(3, grid);
    ASSERT_EQ(offers.size(), 3u);
    const auto locked = std::ranges::count(offers, 1, &cfg::bagpool::BagPool::IfAds);
    ASSERT_LE(locked, 1);
    locks += locked;
    for (const auto offer : offers)
      IsCells(offer) ? shapes.insert(offer->Value) : kinds.insert(KindOf(offer));
  }
  const auto equipped = EquipHub::Ins().GetCurrEquip();
  EXPECT_EQ(kinds, std::set<int>(equipped.begin(), equipped.end()));
  EXPECT_EQ(shapes, (std::set{1, 2}));
  // Without a single lock in all the draws, the limit above would prove nothing.
  EXPECT_GT(locks, 0);
}

TEST_F(BagPool, DrawsByWeightWithTheSeniorOfferFirst) {
  for (const auto& row : AllTabs().TbBagPool.DataList) {
    // Rows 401 and 402 weigh 3 to 1 and the others of this pool nothing, so 402 should come up in
    // 2000 / 4 = 500 draws, give or take 80.
    if (row.Pooltype == 2) Edit(row).Value3 = row.ID == 401 ? 3 : row.ID == 402 ? 1 : 0;
  }
  std::map<int, int> drawn;
  for (int i = 0; i < kDraws; ++i) {
    const auto offers = Hub().GetRandomSeniorEquip(2, {});
    ASSERT_EQ(offers.at(0)->Pooltype, 3);
    ++drawn[offers.at(1)->ID];
  }
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[402], kDraws / 4.0, kDraws / 25.0);
}

// An offer of a piece that the merge table lacks is left out of the pools with a logged error.
TEST_F(BagPool, LeavesOutAnOfferWhosePieceTheTablesLack) {
  const auto& lost = AllTabs().TbBagPool.Get(401);
  Edit(lost).Value = 987654;
  EXPECT_NO_THROW(Hub().ResetData());
  EXPECT_EQ(TakeErrors().size(), 1u);
  for (int i = 0; i < kDraws / 10; ++i) {
    // Offers point at table rows, so comparing addresses finds the edited row itself.
    for (const auto offer : Hub().GetRandomNormalEquip(3, {})) ASSERT_NE(offer, &lost);
  }
}

}  // namespace
}  // namespace test
