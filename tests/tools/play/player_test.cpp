/*
 * Runs text commands through a Player against a sample form and checks the replies, each an ok
 * flag with a JSON text. Where the reply does not tell enough, the tests read the scene, the frame
 * count or the clock to see what a command did. The audit tests spawn a small object under
 * PlayForm, audit it and destroy it again, so that one case leaves nothing to the next.
 */
#include "play/player/player.h"

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "play/player/paths.h"
#include "support/engine_test.h"

namespace play {
namespace {

using namespace engine;
using testing::HasSubstr;

class PlayerTest : public test::EngineTest {
 protected:
  // The paths in the tests lead into this form, so it has to be spawned before they run.
  PlayerTest() {
    CurrentScene().Load("Stage");
    EXPECT_TRUE(player.Run("spawn Prefab/Samples/PlayForm").ok);
  }

  Player player;
};

TEST_F(PlayerTest, SaysWhyACommandFails) {
  // Each pair is a command and a piece of its reply. The reply is searched as raw JSON, so quotes
  // in a message appear with their backslashes. The path to the lamp fails at its inactive parent,
  // and the message names that parent rather than the whole path.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},
      {"wait soon", "usage: wait SECONDS"},
      {"wait 1 2", "left over"},
      {"tap PlayForm/Switch/On/Lamp", R"(no active object \"PlayForm/Switch/On\")"},
      {"tap PlayForm/Covered", "would go to StageUI/StageCanvas/PlayForm/Cover"},
      {"tap Content/#7", "would go to nothing"},
      {"expect PlayForm/Switch Lights on", R"(shows \"Lights off\")"},
  };
  for (const auto& [line, message] : cases) {
    const Player::Reply reply = player.Run(line);
    EXPECT_FALSE(reply.ok) << line;
    EXPECT_THAT(reply.json, HasSubstr(message));
  }
}

TEST_F(PlayerTest, PointsCountFromTheTopLeft) {
  // The rect is left, top, width and height, so the tap at 345, 295 lands 5 units inside the
  // switch's top left corner.
  EXPECT_THAT(player.Run("tree PlayForm/#0").json, HasSubstr(R"("rect":[340,290,400,140])"));
  player.Run("tap 345 295");
  EXPECT_TRUE(player.Run("expect PlayForm/Switch Lights on").ok);
  // Dragging one row onto the one before it scrolls the list by about the distance between them,
  // which Content's own position shows.
  player.Run("drag Content/#1 Content/#0");
  EXPECT_NEAR(RequirePath("Content")->AnchoredPosition().y, 200, 25);
}

TEST_F(PlayerTest, TheAuditFindsEachKindOfFault) {
  // Each pair is an object to spawn and a piece of the finding it must cause. The scaled text
  // counts as 0.6 x 40 = 24 units, under the limit of 26. For the round badge, the two figures
  // cross near (9, -11): inside its rectangle, which starts at (4, -16), but about 106 from its
  // centre at (84, 64), beyond its radius of 80, so the badge does not hide the lower figure
  // there.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"size": [60, 30], "Text": {"text": "Much too long for this"}})", "overflows"},
      {R"({"Text": {"text": "א"}})", "no glyph"},
      {R"({"Text": {"text": "77:Null"}})", "missing text id"},
      {R"({"size": 90, "Image": {}})", "no sprite"},
      {R"({"pos": [0, 880], "size": 90, "HitArea": {}, "Button": {}})", "off the safe area"},
      // Type under 26 units of the screen's 1080, whether set so, shrunk to fit or scaled down.
      {R"({"Text": {"text": "fine print", "size": 25}})", "px high"},
      {R"({"size": [90, 60], "Text": {"text": "Squeezed in", "minSize": 10}})", "px high"},
      {R"({"scale": 0.6, "Text": {"text": "far off", "size": 40}})", "px high"},
      {R"({"size": [400, 60],
           "/Left": {"pos": [-100, 0], "size": [200, 60], "/Name": {"inset": 0, "Text": {"text": "Left", "align": "Right"}}},
           "/Right": {"pos": [100, 0], "size": [200, 60], "/Name": {"inset": 0, "Text": {"text": "Right", "align": "Left"}}}})",
       "touches"},
      // Text over text: one label stacked half over another, and a count over a label through a faint badge.
      {R"({"size": [400, 100],
           "/Best": {"pos": [0, 8], "size": [400, 60], "Text": {"text": "Best wave"}},
           "/Wave": {"pos": [0, -8], "size": [400, 60], "Text": {"text": "Wave 12"}}})",
       R"(\"Wave 12\" is drawn over \"Best wave\")"},
      {R"({"size": [400, 100],
           "/Parts": {"size": [400, 60], "Text": {"text": "504/240", "size": 60}},
           "/Arrow": {"pos": [40, 36], "size": [120, 60], "Image": {"color": "#72D03860"},
                      "/Count": {"inset": 0, "Text": {"text": "+1", "size": 60}}}})",
       R"(\"+1\" is drawn over \"504/240\")"},
      // ... and where they cross within a round badge's rectangle but outside its disc.
      {R"({"size": [400, 100],
           "/Low": {"size": [200, 80], "Text": {"text": "8", "size": 40}},
           "/Badge": {"pos": [84, 64], "size": 160, "Image": {"sprite": "CommonAtlas/circle", "color": "#72D038"}},
           "/High": {"pos": [18, -22], "size": [200, 80], "Text": {"text": "3", "size": 40}}})",
       R"(\"3\" is drawn over \"8\")"},
      // A picture over a text's letters: the upgrade arrow across a parts count.
      {R"({"size": [400, 100],
           "/Parts": {"size": [400, 60], "Text": {"text": "504/240", "size": 60}},
           "/Arrow": {"pos": [60, 10], "size": 70, "Image": {"sprite": "CommonAtlas/arrow_up"}}})",
       R"(Arrow: a picture is drawn over \"504/240\")"},
  };
  // The inset narrows the safe area from the top, for the button at 880, whose upper edge reaches
  // 880 + 45 = 925.
  App().screenInsets.top = 60;
  for (const auto& [json, finding] : cases) {
    // The form must pass before each spawn, which ties the finding to the new object and shows
    // that the last one is gone.
    EXPECT_TRUE(player.Run("audit").ok);
    const ObjectHandle faulty = Spawn(json, RequirePath("PlayForm"));
    const Player::Reply reply = player.Run("audit");
    EXPECT_FALSE(reply.ok) << finding;
    EXPECT_THAT(reply.json, HasSubstr(finding));
    faulty->Destroy();
  }
  // The smallest size that passes, one unit above the 25 that fails in the cases.
  const ObjectHandle least =
      Spawn(R"({"Text": {"text": "just big enough", "size": 26}})", RequirePath("PlayForm"));
  EXPECT_TRUE(player.Run("audit").ok);
  least->Destroy();
}

// A label beside its value is set so on purpose, and a text that a lock or a panel hides is not read. A ring
// round a count, or a badge whose clear corner crosses a label, hides none of it.
TEST_F(PlayerTest, TheAuditLetsTextsTouchThatAreOneLabelOrCovered) {
  // "Today:" and "3 left" meet at x = 0 just as "Left" and "Right" do in the failing case, but
  // these two are siblings, while those each sit in a holder of their own. The lock and the panel
  // come after the text they hide, and so are drawn over it. The last badge's rectangle reaches
  // (-4, -8), over the figure at the origin, but its centre is about 105 away and its radius is
  // 80.
  const char* cases[] = {
      R"({"size": [400, 60],
          "/Today": {"pos": [-100, 0], "size": [200, 60], "Text": {"text": "Today:", "align": "Right"}},
          "/Left": {"pos": [100, 0], "size": [200, 60], "Text": {"text": "3 left", "align": "Left"}}})",
      R"({"size": [400, 60],
          "/Button": {"pos": [-100, 0], "size": [200, 60], "/Text": {"inset": 0, "Text": {"text": "60"}}},
          "/Lock": {"size": [400, 60], "Image": {"color": "#262558"},
                    "/Text": {"inset": 0, "Text": {"text": "Unlocks at star 1"}}}})",
      R"({"size": [400, 100],
          "/Best": {"pos": [0, 8], "size": [400, 60], "Text": {"text": "Best wave"}},
          "/Panel": {"size": [520, 190], "Image": {"sprite": "CommonAtlas/panel"},
                     "/Wave": {"pos": [0, -16], "size": [400, 60], "Text": {"text": "Wave 12"}}}})",
      R"({"pos": [0, 30], "size": [400, 100],
          "/Parts": {"size": [400, 60], "Text": {"text": "504/240", "size": 40}},
          "/Ring": {"size": 220, "Image": {"sprite": "CommonAtlas/ring", "color": "#FFD23C"}}})",
      R"({"size": [400, 100],
          "/Low": {"size": [200, 80], "Text": {"text": "8", "size": 40}},
          "/Badge": {"pos": [76, 72], "size": 160, "Image": {"sprite": "CommonAtlas/circle", "color": "#72D038"}}})",
  };
  for (const char* json : cases) {
    const ObjectHandle shown = Spawn(json, RequirePath("PlayForm"));
    const Player::Reply reply = player.Run("audit");
    EXPECT_TRUE(reply.ok) << json << reply.json;
    shown->Destroy();
  }
}

TEST_F(PlayerTest, InTheBackgroundOnlyTheClockMoves) {
  Service<WallClock>().Set(DateTime(2027, 1, 4));
  const int64_t frame = Time::Frame();
  // The clock gains 30 + 60 + 1 = 91 seconds, but only the last second, after the return to the
  // foreground, runs frames: 60 of them.
  for (const char* line : {"background", "wait 30", "clock 60", "foreground", "wait 1"}) player.Run(line);
  EXPECT_EQ(Time::Frame() - frame, 60);
  EXPECT_NEAR((DateTime::Now() - DateTime(2027, 1, 4)).TotalSeconds(), 91, 0.01);
}

}  // namespace
}  // namespace play
