#include "data/hubs/level_hub.h"
#include "shell/func_config.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/prepare/preparation_test.h"
#include "ui/framework/qb_button.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::ElementsAre;

// The first guide has ended. Buttons are invoked, not tapped: where the guide's holes lie is not tested here.
class GuidedPreparation : public PreparationTest {
 public:
  void EnterChapter(int chapter) {
    LevelHub::Ins().LevelData().SetCurrLevel(chapter);
    FuncConfig::Ins().IsOpenGameGuide = true;
    Guides().InitGameGuideData();
    Guides().ImmSaveGuide(GuideKey::FirstGame);
    EnterBattle(chapter);
    AwaitParking();
  }

  static GameGuideHub& Guides() { return GameGuideHub::Ins(); }
  ObjectHandle Button(const std::string& name) const { return At("GameMainView/SafeArea/Bottom/" + name); }

  // Taps on past the step about coupons, and pays for the button with the one that it gave.
  void UseCouponOn(const std::string& button) {
    Step(60);
    Tap("GameMainView");
    Step(60);
    Button(button)->Get<QbButton>()->Invoke();
    Step(20);
  }
};

TEST_F(GuidedPreparation, TheGridGuideHoldsTheButtonsUntilItsCellsArePlaced) {
  EnterChapter(1);
  Press("BtnStart");
  RunUntil([] { return CurrentBattle().GetGameStart(); });
  CurrentBattle().SetPassLevelVictory();
  AwaitParking();
  EXPECT_TRUE(IsLocked("BtnStart") && IsLocked("BtnCoinRefresh") && IsLocked("BtnAdRefresh"));

  UseCouponOn("BtnAdGrid");
  EXPECT_THAT(RowsOf(Saved().GetSelectEquipDatas()), ElementsAre(402, 404, 405, kTwoCellsHigh));
  EXPECT_TRUE(IsLocked("BtnAdGrid") && IsLocked("BtnStart"));
  Drop(Offer(3), Cell(1.5f, 4));
  EXPECT_FALSE(IsLocked("BtnAdGrid") || IsLocked("BtnStart") || IsLocked("BtnCoinRefresh"));
  EXPECT_TRUE(Guides().GuideIsEnd(GameGuideType::AddGrid));
}

TEST_F(GuidedPreparation, TheSecondChaptersGuideEndsWithASeniorOffer) {
  EnterChapter(2);
  EXPECT_FALSE(Button("BtnAdGrid")->IsActive());
  UseCouponOn("BtnAdRefresh");
  EXPECT_EQ(Offer(0).BagPool->Pooltype, 3);
  EXPECT_TRUE(Button("BtnAdGrid")->IsActive());
  EXPECT_TRUE(Guides().GuideIsEnd(GameGuideType::AddSecondaryEquip));
}

}  // namespace
}  // namespace test
