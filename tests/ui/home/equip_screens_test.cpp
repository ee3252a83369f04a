/*
 * Drives the equipment tab and its details window by taps, then compares the cards, the wallet and
 * the equipped set. The fixture opens the tab, and a press on a card opens the details, whose left
 * button upgrades and whose right button equips or removes. Equipping with full slots starts a
 * swap mode that several tests enter through one helper. Reboots in between show that a change was
 * saved and not merely drawn. The last test needs no screen and checks how a gain is rounded.
 */
#include "data/hubs/equip_hub.h"
#include "shell/table_manager.h"
#include "ui/home/equip/equip_info_view.h"
#include "ui/home/equip/equip_stats.h"
#include "ui/home/equip/equip_view.h"
#include "ui/home/levels/level_view.h"
#include "ui/home/sources/skip_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

// A piece's id grows by one with each level: kGun + 1 is the gun at level 2 and kGun + 9 at level
// 10.
constexpr int kGun = 10001;
constexpr int kGunParts = 2001;
constexpr int kSoldier = 10101;
constexpr int kFlamer = 10201;
constexpr int kCannon = 10701;

const std::string kSlots = "EquipView/SafeArea/Up/EquipPack/Equip/";
const std::string kLists = "EquipView/SafeArea/Middle/ShopScroll/Viewport/Content/";
const std::string kFirstSpare = kLists + "Unlock/UnlockEquip/#0";
const std::string kDetails = "EquipInfoView/SafeArea/BG/";
const std::string kUpgrade = kDetails + "Down/LeftBtn";
const std::string kEquip = kDetails + "Down/RightBtn";
const std::string kSkills = kDetails + "Middle/EquipSkillScroll/Viewport/Content/";

class EquipScreensTest : public WorkshopTest {
 public:
  EquipScreensTest() { OpenTab("Equip"); }

  static bool IsEquipped(int id) { return EquipHub::Ins().GetCurrEquipDic().contains(id); }
  // The flamer takes the last free slot, and after a step the first spare card is the cannon.
  // Equipping that one finds no room, so the screen asks which piece should make way.
  void AskToSwapInTheCannon() {
    EquipHub::Ins().Equiped(kFlamer);
    Step();
    Press(kFirstSpare);
    Press(kEquip);
  }
};

TEST_F(EquipScreensTest, PiecesAreEquippedAndRemovedAndADoubleTapActsOnce) {
  // Four pieces are worn and the fifth slot, #4, is open but empty. Exactly one more piece fits
  // before the slots are full.
  Expect("EquipView/SafeArea/Up/EquipPack/Title", "Equipped 4/8");
  EXPECT_FALSE(IsOn(kSlots + "#4/Lock"));
  Expect(kSlots + "#5/Lock", "Clear chapter 4");
  Expect(kSlots + "#7/Lock", "Clear chapter 12");

  Press(kFirstSpare);
  Tap(kEquip);
  Tap(kEquip);
  RunFor(0.4f);
  EXPECT_TRUE(IsEquipped(kFlamer));
  EXPECT_FALSE(IsOn(kLists + "Equiped")) << "the second tap found the slots full";

  // Slot #1 holds the soldier. Removing it and then rebooting checks that both the equipping and
  // the removal were saved.
  Press(kSlots + "#1");
  Expect(kEquip, "Remove");
  Press(kEquip);
  Reboot();
  EXPECT_TRUE(IsEquipped(kFlamer));
  EXPECT_FALSE(IsEquipped(kSoldier));
}

TEST_F(EquipScreensTest, AnUpgradeIsPaidOnceAndARefusalCostsNothing) {
  const std::string attack = kDetails + "Up/Content/Attr/#2/Info";
  const std::string badge = kSlots + "#0/Progress/RedPoint";
  // The upgrade costs 100 coins and 5 parts. The player has all the parts but is one coin short,
  // so a refusal that still took the parts would show.
  User().SetCoinNum(99);
  User().AddItemNum(kGunParts, 5);
  EXPECT_FALSE(IsOn(badge));
  Press(kSlots + "#0");
  const int before = AllTabs().TbWeapon.Get(kGun).Atk;
  Expect(attack, ToString(before));
  Press(kUpgrade);
  Expect("SkipView/SafeArea/Prompt", "Where to find Coins");
  EXPECT_FALSE(IsOn("SkipView/SafeArea/CarItem"));
  EXPECT_EQ(User().GetCoinNum(), 99);
  EXPECT_EQ(User().GetItemNum(kGunParts), 5);
  Press("SkipView/Mask");
  Press("EquipInfoView/SafeArea/CloseBtn");

  User().SetCoinNum(1000);
  EXPECT_TRUE(IsOn(badge));
  EXPECT_FALSE(ScreenRectOf(*play::RequirePath(kSlots + "#0/Progress/Text"))
                   .Overlaps(ScreenRectOf(*play::RequirePath(badge))))
      << "the arrow keeps clear of the parts count";
  Press(kSlots + "#0");
  // Each table row holds the full attack of its level, so the gain is a difference: rows of 10 and
  // 13 would read "10+3". Before the coins sufficed, the line showed the plain value alone.
  Expect(attack, Format("{0}+{1}", before, AllTabs().TbWeapon.Get(kGun + 1).Atk - before));
  EXPECT_TRUE(IsOn(kSkills + "#1/Mask"));
  // The first tap spends all 5 parts. The second must meet the refusal for parts, which opens
  // their list of sources, and must not take another 100 coins.
  Tap(kUpgrade);
  Tap(kUpgrade);
  RunFor(0.4f);
  Expect("SkipView/SafeArea/Prompt", "Where to find Rattler Parts");
  Expect(kDetails + "Up/Content/EquipCell/Level", "Lv.2");
  EXPECT_FALSE(IsOn(kSkills + "#1/Mask"));
  EXPECT_FALSE(IsOn(badge));

  Reboot();
  EXPECT_EQ(User().GetCoinNum(), 900);
  EXPECT_EQ(User().GetItemNum(kGunParts), 0);
  EXPECT_TRUE(IsEquipped(kGun + 1));
}

TEST_F(EquipScreensTest, TheDetailsFollowAnUpgradeAfterARefusalAndLockAtTheLastLevel) {
  Press(kSlots + "#0");
  Press(kUpgrade);
  Press("SkipView/SafeArea/Panel/CloseBtn");
  User().AddItemNum(kGunParts, 1000);
  User().SetCoinNum(100000);
  // Nine upgrades lead from level 1 to level 10, the last. The taps go to the same open window, so
  // it has to follow the new id after each of them.
  for (int level = 1; level < 10; ++level) Tap(kUpgrade);
  Expect(kDetails + "Up/Content/EquipCell/Progress", "Max");
  EXPECT_TRUE(IsLocked(kUpgrade));

  const int coins = User().GetCoinNum();
  Tap(kUpgrade);
  EXPECT_EQ(User().GetCoinNum(), coins);
  // The last level locks only the upgrade, and the piece can still be taken off.
  Press(kEquip);
  EXPECT_FALSE(IsEquipped(kGun + 9));
}

TEST_F(EquipScreensTest, SwapModeOutlastsARefreshAndMidnight) {
  AskToSwapInTheCannon();
  // A wallet change, a day on the clock and a trip to the background each give the screen a reason
  // to redraw. The next press on a worn piece must still swap it out and not open its details.
  User().AddCoinNum(1);
  Play("clock 86400");
  Play("background");
  Play("foreground");
  Press(kSlots + "#1");
  EXPECT_FALSE(IsShown<EquipInfoViewController>());
  EXPECT_TRUE(IsEquipped(kCannon));
  EXPECT_FALSE(IsEquipped(kSoldier));
  EXPECT_FALSE(IsOn(kLists + "Equiped"));
  // A card at rest has no rotation, so zero shows that swap mode's movement has stopped and left
  // no tilt behind.
  EXPECT_EQ(play::RequirePath(kSlots + "#0")->LocalRotation(), 0);
}

TEST_F(EquipScreensTest, CancellingOrLeavingTheTabEndsSwapMode) {
  AskToSwapInTheCannon();
  Press(kLists + "Equiped/CancelBtn");
  EXPECT_EQ(play::RequirePath(kSlots + "#0")->LocalRotation(), 0);

  // Leaving the tab must end the mode too. On return, a press on a slot opens the details, and the
  // cannon stays unequipped.
  AskToSwapInTheCannon();
  OpenTab("Level");
  OpenTab("Equip");
  Press(kSlots + "#1");
  EXPECT_TRUE(IsShown<EquipInfoViewController>());
  EXPECT_FALSE(IsEquipped(kCannon));
}

// Power comes back while the player is on this tab, and each point of it changes the wallet.
TEST_F(EquipScreensTest, ATapThatAChangeOfTheWalletInterruptsStillOpensThePiece) {
  User().SetPowerNum(0);
  const engine::Vec2 spot = engine::ScreenRectOf(*play::RequirePath(kFirstSpare)).Center();
  // Press and release are sent apart so that the wallet can change in between. If a redraw
  // replaced the pressed card, the release would find no matching press and the tap would be lost.
  engine::ThePointer().Press(spot);
  Step();
  User().AddPowerNum(1);
  User().AddCoinNum(1);
  Step();
  engine::ThePointer().Release(spot);
  RunFor(0.4f);
  EXPECT_TRUE(IsShown<EquipInfoViewController>());
}

TEST_F(EquipScreensTest, ALockedPieceNamesItsChapterAndHasNoButtons) {
  // The drag pulls the locked list up to where the unlocked one begins, which brings its first
  // card within reach of a press.
  Play("drag " + kLists + "Lock/TitleBG " + kLists + "Unlock/TitleBG");
  Press(kLists + "Lock/LockEquip/#0");
  Expect(kDetails + "Down/Lock", "Clear chapter 4 to unlock");
  EXPECT_FALSE(IsOn(kUpgrade));
  EXPECT_FALSE(IsOn(kEquip));
  EXPECT_FALSE(IsOn(kSkills + "#3/Mask"));
}

TEST(EquipStats, APercentageGainRoundsTiesToEven) {
  cfg::weapon::Weapon piece{};
  cfg::weapon::Weapon next{};
  // The gain is 3.75 - 1.5 = 2.25, which a float holds exactly, so it is a true tie between 2.2
  // and 2.3. Rounding to even gives 2.2, where rounding half up would give 2.3.
  piece.RegenerationPercentage = 1.5f;
  next.RegenerationPercentage = 3.75f;
  const auto stats = ListEquipStats(piece, &next);
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].info, "1.5%<color=#ff4d40>+2.2%</color>");
}

}  // namespace
}  // namespace test
