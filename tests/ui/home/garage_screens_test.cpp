/*
 * Tests the garage tab: unlocking, driving and upgrading cars with coins, shards and videos, and
 * how the screen is laid out. The fixture opens the tab, taps go to the real buttons, and the
 * results are read from the saved car and garage data as well as from the labels. Several tests
 * tap once more than the player can pay for, so that a double charge or a missed limit shows. The
 * layout tests repeat their checks on several screen sizes and measure rectangles, with the car's
 * own outline worked out from its rig.
 */
#include <optional>

#include "data/hub_test.h"
#include "data/hubs/garage_hub.h"
#include "engine/animation/rig.h"
#include "engine/animation/ui_skeleton.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/global_config.h"
#include "ui/home/garage/garage_view.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

constexpr int kFirstCar = 1001;
constexpr int kFirstCarShards = 3001;
constexpr int kSecondCarShards = 3002;
// A car stores its health level as a table row, and an upgrade moves it to the next one. Rows 101
// to 150 are therefore fifty levels, and at 150 no further upgrade can be bought.
constexpr int kFirstHealthRow = 101;
constexpr int kLastHealthRow = 150;

const std::string kUp = "GarageView/SafeArea/bgU/Up/";
const std::string kRows = "GarageView/SafeArea/bgD/Middle/GarageScroll/Viewport/Content/";
const std::string kHealth = kRows + "Health/";
const std::string kUltimate = kRows + "UltimateAttack/";
const std::string kAdvance = "CarAdvanceView/SafeArea/BG/Down/";

// Where things stand in the garage's wall picture, as shares of its width and height from its top left: the
// opening of the door, the lower edge of the shutter rolled up above it, and the stretch between the props
// that stand on either side of the door.
constexpr float kOpeningLeft = 426.f / 1600, kOpeningRight = 1174.f / 1600, kShutterFoot = 862.f / 1500;
constexpr float kPropsEndLeft = 325.f / 1600, kPropsStartRight = 1284.f / 1600;

// The car that the garage shows, as its pictures lie in the set-up pose, without the smoke it puffs.
Rect BodyOf(const SceneObject& car) {
  // Stays empty until an active skeleton is found, so a second one is reported as an extra car and
  // none at all as a missing one.
  std::optional<Rect> body;
  for (const auto& skeleton : car.GetAllInChildren<engine::UiSkeleton>()) {
    if (!skeleton->Host().IsActiveInHierarchy()) continue;
    EXPECT_FALSE(body) << "one car at a time";
    const engine::Rig& rig = *skeleton->GetRig();
    const Vec2 scale = skeleton->GetScale() * rig.scale;
    std::optional<Rect> local;
    for (size_t i = 0; i < rig.attachments.size(); ++i) {
      // The pictures of the skin lie in the same order as the attachments, so one index serves
      // both lists.
      const auto& [sprite, center] = rig.skins.front().pictures[i];
      // Empty places have no picture to measure, and the smoke hangs on spray bones. Counting the
      // smoke would make the car wider than what has to fit the door.
      if (!sprite || rig.bones[rig.attachments[i].bone].spray) continue;
      // The rig's y axis runs against the screen object's, hence the minus on the center. The size
      // takes the absolute scale, because a mirrored car has a negative one and would give a
      // rectangle turned inside out.
      const Rect picture = Rect::Around(center * Vec2(scale.x, -scale.y), sprite->Size() * glm::abs(scale));
      local = local ? local->Union(picture) : picture;
    }
    body = skeleton->Host().LocalToWorld().Bounds(local.value());
  }
  EXPECT_TRUE(body) << "a car is shown";
  // The check above does not stop the test, so a missing car gives an empty rectangle here.
  return body.value_or(Rect{});
}

class GarageScreensTest : public WorkshopTest {
 public:
  GarageScreensTest() { OpenTab("Garage"); }

  // Both helpers ask the hub anew on each call, so they can be used before and after a reboot
  // without keeping a reference to old data.
  static GarageData& Garage() { return GarageHub::Ins().GarageData(); }
  static CarData& Car() { return *GarageHub::Ins().GetCarData(kFirstCar); }
};

TEST_F(GarageScreensTest, ACarIsUnlockedWithShardsAndDriven) {
  EXPECT_FALSE(IsOn(kUp + "LeftBtn"));
  // The second car costs 20 shards, so 19 are one short: the car can be looked at but neither
  // driven nor upgraded, and the unlock button leads to the sources.
  User().AddItemNum(kSecondCarShards, 19);
  Press(kUp + "RightBtn");
  EXPECT_TRUE(IsOn(kUp + "Car/Lock"));
  EXPECT_TRUE(IsLocked(kHealth + "Btn"));
  EXPECT_TRUE(IsLocked(kUp + "PlayBtn"));
  Press(kUp + "PlayBtn");
  EXPECT_EQ(Garage().CurrCarID(), kFirstCar);
  Press(kUp + "UnlockBtn");
  Expect("SkipView/SafeArea/CarItem/Info", "19/20");
  EXPECT_TRUE(IsLocked("SkipView/SafeArea/Panel/SkipScroll/Viewport/Content/#3/GoBtn"));
  Press("SkipView/Mask");

  // Now 19 + 21 = 40 shards are held. The unlock takes 20 and leaves 20, which the count after the
  // reboot confirms.
  User().AddItemNum(kSecondCarShards, 21);
  Press(kUp + "LeftBtn");
  EXPECT_TRUE(IsOn(kUp + "RightBtn/RedPoint"));
  Press(kUp + "RightBtn");
  Press(kUp + "UnlockBtn");
  // Read straight after the press, while the car is still to the side of its resting place.
  EXPECT_GT(At(kUp + "Car")->AnchoredPosition().x, 0) << "it drives in";
  EXPECT_FALSE(IsLocked(kUp + "PlayBtn"));
  Press(kUp + "PlayBtn");
  EXPECT_TRUE(IsOn(kUp + "PlayState"));
  EXPECT_FALSE(IsOn(kUp + "RightBtn/RedPoint"));

  Reboot();
  EXPECT_EQ(User().GetItemNum(kSecondCarShards), 20);
  OpenTab("Garage");
  Expect(kUp + "Name", "Hot Dog");
}

// A page button tells of a locked car beyond it by what its unlock takes, which need not be its shards.
TEST_F(GarageScreensTest, APageButtonCountsWhatTheUnlockBeyondItTakes) {
  constexpr int kSecondCar = 1002;
  // Makes the table row writable and changes only the currency of the price. The second car now
  // costs shards of the first, so a badge that counted a car's own shards would give the wrong
  // answer in both cases.
  auto& price = HubTest::Edit(AllTabs().TbCar.Get(kSecondCar)).Unlock.at(0);
  price.Id = kFirstCarShards;
  const struct {
    int held;
    bool lit;
  } cases[] = {{kFirstCarShards, true}, {kSecondCarShards, false}};
  for (const auto& [held, lit] : cases) {
    SCOPED_TRACE(held);
    User().AddItemNum(held, price.Num);
    // Leaving the tab and coming back makes the garage show itself again with the new count. The
    // items are taken away at the end of the round so that the second case starts without them.
    OpenTab("Level");
    OpenTab("Garage");
    EXPECT_EQ(IsOn(kUp + "RightBtn/RedPoint"), lit);
    User().SubItemNum(held, price.Num);
  }
}

// The rows reach across any screen as they do across a phone, up to a greatest width, with their buttons (or
// the star they wait for) at the right edge and the attribute running up to the buttons, all inside the row.
TEST_F(GarageScreensTest, TheRowsReachAcrossTheScreenWithTheirButtonsAtTheRightEdge) {
  constexpr float kMargin = 70, kWidest = 1300, kNear = 40, kSlack = 0.5f;
  const struct {
    Vec2 size;
    Insets insets;
  } screens[] = {
      {{540, 960}, {}}, {{540, 1170}, {.top = 47, .bottom = 34}}, {{768, 1024}, {}}, {{1024, 1024}, {}}};
  for (const auto& [size, insets] : screens) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    App().screenSize = size;
    App().screenInsets = insets;
    // The window is destroyed and built again so that it lays itself out for the new screen size
    // and insets.
    UIManager::Ins().DestroyWindow<GarageViewController>();
    UIManager::Ins().Show<GarageViewController>();
    RunFor(0.4f);
    const float room = At(kRows)->LocalRect().Size().x;
    for (const char* name : {"Health", "UltimateAttack"}) {
      SCOPED_TRACE(name);
      const ObjectHandle row = At(kRows + name);
      // A row leaves 70 free on each side until it reaches 1300. In a room of 1080 it is 940 wide,
      // and in one of 2000 it stops at 1300.
      EXPECT_NEAR(row->Size().x, std::min(room - 2 * kMargin, kWidest), kSlack);
      const Rect cell = ScreenRectOf(*row);
      // Screen units per layout unit. The rectangles below are in screen units, so the allowed gap
      // of 40 has to be scaled by this before it is compared.
      const float unit = cell.Size().x / row->Size().x;
      EXPECT_NEAR(cell.min.x, size.x - cell.max.x, kSlack) << "centred";
      for (const char* part : {"Icon", "Level", "Attr", "Btn", "ADBtn", "Mask"}) {
        const ObjectHandle shown = row->Require(part);
        // A row shows either its buttons or the star it waits for, and hidden parts need not lie
        // inside it.
        if (!shown->IsActive()) continue;
        const Rect inner = ScreenRectOf(*shown);
        EXPECT_GE(inner.min.x, cell.min.x) << part;
        EXPECT_LE(inner.max.x, cell.max.x) << part;
        EXPECT_GE(inner.min.y, cell.min.y) << part;
        EXPECT_LE(inner.max.y, cell.max.y) << part;
      }
      const Rect icon = ScreenRectOf(*row->Require("Icon"));
      const Rect attr = ScreenRectOf(*row->Require("Attr"));
      const Rect coins = ScreenRectOf(*row->Require("Btn"));
      const ObjectHandle rightmost = row->Require(IsOn(kRows + name + "/Mask") ? "Mask" : "ADBtn");
      EXPECT_GT(attr.min.x, icon.max.x);
      EXPECT_LT(attr.max.x, coins.min.x);
      EXPECT_LT(coins.min.x - attr.max.x, kNear * unit) << "the attribute has the room";
      EXPECT_LT(cell.max.x - ScreenRectOf(*rightmost).max.x, kNear * unit) << "pinned to the right";
    }
  }
}

TEST_F(GarageScreensTest, ADoubleTapBuysOnlyWhatTheCoinsCover) {
  // The first level costs 50, so 60 coins pay for one upgrade and leave 10. The second tap must
  // change nothing.
  User().SetCoinNum(60);
  Tap(kHealth + "Btn");
  Tap(kHealth + "Btn");
  Expect(kHealth + "Attr", "Health +6%");
  EXPECT_TRUE(IsLocked(kHealth + "Btn"));
  Reboot();
  EXPECT_EQ(User().GetCoinNum(), 10);
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow + 1);
}

TEST_F(GarageScreensTest, TheLastLevelTakesNeitherCoinsNorAVideo) {
  Car().SetHealthID(kLastHealthRow);
  User().SetCoinNum(100000);
  // A coupon would stand in for a video, so one is given to make sure that the last level does not
  // spend it either.
  User().AddAdCoupon(1);
  const int coupons = User().GetAdCoupon();
  EXPECT_FALSE(IsOn(kHealth + "ADBtn/RedPoint"));
  EXPECT_FALSE(IsOn(kHealth + "Btn/Icon"));
  Expect(kHealth + "Btn/Max", "Max");
  Tap(kHealth + "Btn");
  Tap(kHealth + "ADBtn");
  EXPECT_EQ(User().GetCoinNum(), 100000);
  EXPECT_EQ(User().GetAdCoupon(), coupons);
  EXPECT_EQ(Garage().HealthADTimes(), GlobalConfig::CarUpADNum());
}

TEST_F(GarageScreensTest, OnlyAWholeVideoUpgradesAndItOutlastsTheWindow) {
  Press(kHealth + "ADBtn");
  Play("wait 1");
  // Closing the video after a second must give no upgrade. The window is waited out before the
  // next try.
  Play("tap LocalVideo/SafeArea/CloseBtn");
  Play("until !NetLoadingView");
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow);

  Press(kHealth + "ADBtn");
  // Destroying the garage while the video runs shows that the reward does not depend on the window
  // that asked for it. The upgrade and the used-up video are both counted.
  UIManager::Ins().DestroyWindow<GarageViewController>();
  Play("until !NetLoadingView");
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow + 1);
  EXPECT_EQ(Garage().HealthADTimes(), GlobalConfig::CarUpADNum() - 1);
}

TEST_F(GarageScreensTest, VideosRunOutAndComeBackAtMidnight) {
  const int videos = GlobalConfig::CarUpADNum();
  // Both loops tap once more than the day allows. With 3 videos a day that makes 8 coupons and 8
  // taps, of which 6 count, so 2 coupons are left. Fewer than 2 would mean that a refused tap was
  // charged.
  User().AddAdCoupon(2 * videos + 2);
  for (int i = 0; i <= videos; ++i) Tap(kHealth + "ADBtn");
  Press(kUp + "UpgradeBtn");
  for (int i = 0; i <= videos; ++i) Tap(kAdvance + "RightBtn");
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow + videos);
  // Each video in the advance window gives one shard, so the count equals the number of videos
  // watched there.
  EXPECT_EQ(User().GetItemNum(kFirstCarShards), videos);
  EXPECT_EQ(User().GetAdCoupon(), 2);
  Expect(kAdvance + "Number", "0 left");
  EXPECT_FALSE(IsOn(kUp + "UpgradeBtn/RedPoint"));

  // The advance window is still open at midnight, so its button and the badges behind it have to
  // refresh in place.
  PassMidnight();
  EXPECT_FALSE(IsLocked(kAdvance + "RightBtn"));
  EXPECT_TRUE(IsOn(kHealth + "ADBtn/RedPoint"));
  EXPECT_TRUE(IsOn(kUp + "UpgradeBtn/RedPoint"));
}

TEST_F(GarageScreensTest, AStarOpensTheUltimateAndARefusalCostsNothing) {
  Expect(kUltimate + "Mask", "Unlocks at star 1");
  EXPECT_TRUE(IsLocked(kUltimate + "ADBtn"));
  // The first star costs 5 shards, which leaves 2 of 7. The second asks for 8 and is refused, so
  // both windows read 2/8 and the 2 shards remain.
  User().AddItemNum(kFirstCarShards, 7);
  Press(kUp + "UpgradeBtn");
  Tap(kAdvance + "LeftBtn");
  Tap(kAdvance + "LeftBtn");
  Expect("SkipView/SafeArea/CarItem/Info", "2/8");
  Expect(kAdvance + "Progress", "2/8");
  EXPECT_FALSE(IsOn(kUltimate + "Mask"));
  EXPECT_FALSE(IsLocked(kUltimate + "ADBtn"));
  Reboot();
  EXPECT_EQ(Car().StarNum(), 1);
  EXPECT_EQ(User().GetItemNum(kFirstCarShards), 2);
}

TEST_F(GarageScreensTest, FiveStarsMakeAGreatOneAndTenEndTheAdvance) {
  // Spells the row of stars as text, with 5 for a great star and 1 for a plain one. Seven stars
  // read "511".
  const auto starsShown = [&] {
    std::string stars;
    for (const auto& image : At(kUp + "Star/Content")->GetAllInChildren<Image>())
      stars += image->GetSprite() == ResManager::Ins().LoadSprite("Atlas/ItemIcon", "FiveStar") ? "5" : "1";
    return stars;
  };
  User().AddItemNum(kFirstCarShards, 1000);
  Press(kUp + "UpgradeBtn");
  // One entry for each tap. The fifth star replaces the four plain ones with a single great one,
  // and the tenth does so again.
  for (const char* stars : {"1", "11", "111", "1111", "5", "51", "511", "5111", "51111", "55"}) {
    Tap(kAdvance + "LeftBtn");
    EXPECT_EQ(starsShown(), stars);
  }
  Expect(kAdvance + "Progress", "Max");
  EXPECT_TRUE(IsLocked(kAdvance + "LeftBtn"));
  EXPECT_TRUE(IsLocked(kAdvance + "RightBtn"));
}

// Whatever the screen, each car stands inside the door's opening and under its shutter, and the screen's
// edges cut the wall alone: a prop beside the door is off the screen and the lamps are wholly on it.
TEST_F(GarageScreensTest, EveryCarStandsInTheDoorAndTheScreensEdgesCutNoProp) {
  const struct {
    Vec2 size;
    Insets insets;
  } screens[] = {{{540, 960}, {}}, {{540, 1170}, {.top = 47, .bottom = 34}}, {{768, 1024}, {}}};
  for (const auto& [size, insets] : screens) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    // The size and insets are set between relaunch and boot, so that the very first layout already
    // uses them.
    Relaunch();
    App().screenSize = size;
    App().screenInsets = insets;
    BootGame();
    OpenTab("Garage");
    RunFor(0.4f);
    const Rect wall = At("GarageView/SafeArea/bgU/Hall/Scene/Wall")->WorldRect();
    const Rect screen = At("GarageView/SafeArea")->WorldRect();
    // Turns a share of the wall picture's width into a world position, so the constants hold at
    // whatever size the wall is drawn.
    const auto across = [&](float share) { return wall.min.x + share * wall.Size().x; };
    // The props on the left end at or before the screen's left edge and those on the right start
    // at or beyond its right edge, so neither can be cut in half.
    EXPECT_LE(across(kPropsEndLeft), screen.min.x);
    EXPECT_GE(across(kPropsStartRight), screen.max.x);
    for (const char* lamp : {"Lamp1", "Lamp2"}) {
      const Rect shade = At("GarageView/SafeArea/bgU/" + std::string(lamp) + "/Shade")->WorldRect();
      EXPECT_GE(shade.min.x, screen.min.x) << lamp;
      EXPECT_LE(shade.max.x, screen.max.x) << lamp;
    }
    for (int car = 1; car <= 6; ++car) {
      SCOPED_TRACE(car);
      if (car > 1) Press(kUp + "RightBtn");
      RunFor(1.2f);  // the first drives in
      const Rect body = BodyOf(*At(kUp + "Car"));
      EXPECT_GT(body.min.x, across(kOpeningLeft));
      EXPECT_LT(body.max.x, across(kOpeningRight));
      // World y grows upward while the share is counted from the top, so it is taken off the
      // wall's upper edge. On a wall 1500 high with its top at 750, the car must stay below 750 -
      // 862 = -112.
      EXPECT_LT(body.max.y, wall.max.y - kShutterFoot * wall.Size().y);
    }
  }
}

}  // namespace
}  // namespace test
