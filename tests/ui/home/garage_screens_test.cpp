#include "data/hub_test.h"
#include "data/hubs/garage_hub.h"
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
constexpr int kFirstHealthRow = 101;
constexpr int kLastHealthRow = 150;

const std::string kUp = "GarageView/SafeArea/bgU/Up/";
const std::string kRows = "GarageView/SafeArea/bgD/Middle/GarageScroll/Viewport/Content/";
const std::string kHealth = kRows + "Health/";
const std::string kUltimate = kRows + "UltimateAttack/";
const std::string kAdvance = "CarAdvanceView/SafeArea/BG/Down/";

class GarageScreensTest : public WorkshopTest {
 public:
  GarageScreensTest() { OpenTab("Garage"); }

  static GarageData& Garage() { return GarageHub::Ins().GarageData(); }
  static CarData& Car() { return *GarageHub::Ins().GetCarData(kFirstCar); }
};

TEST_F(GarageScreensTest, ACarIsUnlockedWithShardsAndDriven) {
  EXPECT_FALSE(IsOn(kUp + "LeftBtn"));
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

  User().AddItemNum(kSecondCarShards, 21);
  Press(kUp + "LeftBtn");
  EXPECT_TRUE(IsOn(kUp + "RightBtn/RedPoint"));
  Press(kUp + "RightBtn");
  Press(kUp + "UnlockBtn");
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
  auto& price = HubTest::Edit(AllTabs().TbCar.Get(kSecondCar)).Unlock.at(0);
  price.Id = kFirstCarShards;
  const struct {
    int held;
    bool lit;
  } cases[] = {{kFirstCarShards, true}, {kSecondCarShards, false}};
  for (const auto& [held, lit] : cases) {
    SCOPED_TRACE(held);
    User().AddItemNum(held, price.Num);
    OpenTab("Level");
    OpenTab("Garage");
    EXPECT_EQ(IsOn(kUp + "RightBtn/RedPoint"), lit);
    User().SubItemNum(held, price.Num);
  }
}

TEST_F(GarageScreensTest, ADoubleTapBuysOnlyWhatTheCoinsCover) {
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
  Play("tap LocalVideo/SafeArea/CloseBtn");
  Play("until !NetLoadingView");
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow);

  Press(kHealth + "ADBtn");
  UIManager::Ins().DestroyWindow<GarageViewController>();
  Play("until !NetLoadingView");
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow + 1);
  EXPECT_EQ(Garage().HealthADTimes(), GlobalConfig::CarUpADNum() - 1);
}

TEST_F(GarageScreensTest, VideosRunOutAndComeBackAtMidnight) {
  const int videos = GlobalConfig::CarUpADNum();
  User().AddAdCoupon(2 * videos + 2);
  for (int i = 0; i <= videos; ++i) Tap(kHealth + "ADBtn");
  Press(kUp + "UpgradeBtn");
  for (int i = 0; i <= videos; ++i) Tap(kAdvance + "RightBtn");
  EXPECT_EQ(Car().HealthID(), kFirstHealthRow + videos);
  EXPECT_EQ(User().GetItemNum(kFirstCarShards), videos);
  EXPECT_EQ(User().GetAdCoupon(), 2);
  Expect(kAdvance + "Number", "0 left");
  EXPECT_FALSE(IsOn(kUp + "UpgradeBtn/RedPoint"));

  PassMidnight();
  EXPECT_FALSE(IsLocked(kAdvance + "RightBtn"));
  EXPECT_TRUE(IsOn(kHealth + "ADBtn/RedPoint"));
  EXPECT_TRUE(IsOn(kUp + "UpgradeBtn/RedPoint"));
}

TEST_F(GarageScreensTest, AStarOpensTheUltimateAndARefusalCostsNothing) {
  Expect(kUltimate + "Mask", "Unlocks at star 1");
  EXPECT_TRUE(IsLocked(kUltimate + "ADBtn"));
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
  const auto starsShown = [&] {
    std::string stars;
    for (const auto& image : At(kUp + "Star/Content")->GetAllInChildren<Image>())
      stars += image->GetSprite() == ResManager::Ins().LoadSprite("Atlas/ItemIcon", "FiveStar") ? "5" : "1";
    return stars;
  };
  User().AddItemNum(kFirstCarShards, 1000);
  Press(kUp + "UpgradeBtn");
  for (const char* stars : {"1", "11", "111", "1111", "5", "51", "511", "5111", "51111", "55"}) {
    Tap(kAdvance + "LeftBtn");
    EXPECT_EQ(starsShown(), stars);
  }
  Expect(kAdvance + "Progress", "Max");
  EXPECT_TRUE(IsLocked(kAdvance + "LeftBtn"));
  EXPECT_TRUE(IsLocked(kAdvance + "RightBtn"));
}

}  // namespace
}  // namespace test
