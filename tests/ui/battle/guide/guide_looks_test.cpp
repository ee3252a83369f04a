/*
 * Plays one guide tour through a fixed table of steps and measures, at each, the hole in the mask
 * and the speech bubble against the widgets that the step names. The tour keeps its progress from
 * row to row, so the table must follow the order in which the steps come up. After the last row
 * the tour is played out, and no guide may be left showing or unfinished.
 */
#include "engine/ui/canvas.h"
#include "play/player/guide_follower.h"
#include "play/player/paths.h"
#include "shell/func_config.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/guide_tour.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

// A null path leaves its check out, so a row with only a name checks just the bubble and the fox.
struct GuideStep {
  const char* name;
  const char* target = nullptr;  // what the hole must be centred on
  const char* face = nullptr;    // what the hole must frame, edge to edge
  const char* inside = nullptr;  // what must show whole in the hole
};

constexpr const char* kEquipTab = "MainView/SafeArea/DownInfo/Menu/Equip";
constexpr const char* kEquipTabFace = "MainView/SafeArea/DownInfo/Menu/Equip/bg";
constexpr const char* kEquipTabBadge = "MainView/SafeArea/DownInfo/Menu/Equip/RedPoint";
constexpr const char* kUpgradeButton = "EquipInfoView/SafeArea/BG/Down/LeftBtn";
constexpr const char* kEquipButton = "EquipInfoView/SafeArea/BG/Down/RightBtn";
constexpr const char* kCoupons = "GameTopView/SafeArea/Top/Ad/Bg";
// Listed in order of play, not of number: the 4 steps come before the 3 steps, and the 5 steps
// before the 2 steps.
constexpr GuideStep kSteps[] = {
    {"1-1"},
    {"1-3", "GameMainView/SafeArea/Bottom/BtnCoinRefresh"},
    {"1-4"},
    {"1-5"},
    {"1-6"},
    {"1-7", "GameMainView/SafeArea/Bottom/BtnStart"},
    {"4-2", kCoupons},
    {"4-3", "GameMainView/SafeArea/Bottom/BtnAdGrid"},
    {"4-4"},
    {"3-1", kEquipTab, kEquipTabFace, kEquipTabBadge},
    {"3-2"},
    {"3-3", kUpgradeButton, kUpgradeButton, "EquipInfoView/SafeArea/BG/Down/LeftBtnIcon"},
    {"5-1", kCoupons},
    {"5-2", "GameMainView/SafeArea/Bottom/BtnAdRefresh"},
    {"2-1", kEquipTab, kEquipTabFace},
    {"2-2"},
    {"2-3", kEquipButton, kEquipButton},
    {"106-1", "LevelView/SafeArea/Middle/MainTaskBtn"},
    {"106-2", "MainTaskView/SafeArea/BG/GoBtn"},
    {"106-3", "LevelView/SafeArea/DownInfo/StartBtn"}};

class SlowGuideLooks : public LooksTest {
 public:
  void CheckPlacement(const GuideStep& step) {
    // Either may be absent: without a bubble the checks end early, and without a hole the overlap
    // check is skipped. A step that names a target, face or inside needs the hole.
    const ObjectHandle hole = play::FindPath("GameGuideView/Mask/Check");
    const ObjectHandle bubble = play::FindPath("GameGuideView/MessageBox/Bubble");
    if (step.target) {
      const Vec2 target = ScreenRectOf(*At(step.target)).Center();
      EXPECT_LT(glm::distance(ScreenRectOf(*hole).Center(), target), 4);
    }
    // Neither a strip of what lies behind nor a part of the button left in the dark.
    constexpr float kSlack = 4;
    if (step.face) {
      const Rect face = ScreenRectOf(*At(step.face));
      const Rect framed = ScreenRectOf(*hole);
      // Compares the lower corners, then the upper ones. A face from 100 to 200 in a hole from 97
      // to 205 gives gaps of 3 and -5, and the second fails.
      for (const Vec2& gap : {face.min - framed.min, face.max - framed.max}) {
        EXPECT_LE(std::abs(gap.x), kSlack) << step.face;
        EXPECT_LE(std::abs(gap.y), kSlack) << step.face;
      }
    }
    if (step.inside) {
      const Rect framed = ScreenRectOf(*hole);
      const ObjectHandle shown = At(step.inside);
      // The rectangle alone would not tell whether the widget is showing, so that is checked
      // apart.
      EXPECT_TRUE(shown->IsActiveInHierarchy()) << step.inside;
      // The union equals the frame only if the widget adds nothing to it, that is, lies wholly
      // inside.
      EXPECT_EQ(framed.Union(ScreenRectOf(*shown)), framed) << step.inside;
    }
    if (!bubble) return;
    // The fox who speaks it, beside the bubble, as much as the bubble itself.
    for (const ObjectHandle& speaker : {bubble, play::FindPath("GameGuideView/MessageBox/Fox")}) {
      EXPECT_EQ(App().SafeArea().Union(ScreenRectOf(*speaker)), App().SafeArea()) << speaker->name;
      EXPECT_FALSE(hole && ScreenRectOf(*hole).Overlaps(ScreenRectOf(*speaker))) << speaker->name;
    }
  }
};

TEST_P(SlowGuideLooks, EveryStepHasItsHoleOnItsTargetAndItsTextClearOfIt) {
  FuncConfig::Ins().IsOpenGameGuide = true;
  GameGuideHub& hub = GameGuideHub::Ins();
  // Asserted because the steps below depend on this guide being loaded.
  ASSERT_TRUE(hub.LoadGameGuide(GameGuideType::FirstGame, false));
  GuideTour tour;
  for (const GuideStep& step : kSteps) {
    SCOPED_TRACE(step.name);
    tour.PlayUntilStep(step.name);
    Look(std::string("guide-") + step.name);
    CheckPlacement(step);
  }
  // Reaching the last step does not complete it, so the tour plays on to its end before the hub is
  // asked what remains.
  tour.PlayUntil(GuideTour::IsOver);
  EXPECT_FALSE(hub.IsShowGuide());
  EXPECT_EQ(GuideTour::UnfinishedGuides(), std::vector<int>());
}

INSTANTIATE_LOOKS(SlowGuideLooks);

}  // namespace
}  // namespace test
