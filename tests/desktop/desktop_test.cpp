// These run on a real X server, which CTest starts for them, and xdotool works the mouse.

#include <fmt/format.h>

#include <csignal>
#include <fstream>

#include "engine/core/application.h"
#include "engine/platform/desktop_host.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "support/edited_package.h"
#include "support/engine_test.h"
#include "support/paths.h"

namespace engine {
namespace {

class DesktopTest : public test::EngineTest {
 protected:
  static bool RunUntil(DesktopHost& host, const std::function<bool()>& condition) {
    constexpr int kMostFrames = 600;
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame) host.RunFrame();
    return condition();
  }

  // Runs a shell command in which $game is the real program, with a home folder of its own.
  int Shell(std::string_view command) const {
    const std::string line =
        fmt::format("export HOME='{}' game='{}'; unset XDG_DATA_HOME XDG_STATE_HOME; {}",
                    DataFolder().string(), (test::BuildFolder() / "bin/tarnwick").string(), command);
    return WEXITSTATUS(std::system(line.c_str()));
  }
};

TEST_F(DesktopTest, AnswersRealClicksAlsoAfterAResize) {
  DesktopHost host("Clicks", Vec2(270, 480));
  const ObjectHandle root = Spawn(R"({"Camera": {}, "/Canvas": {"Canvas": {}, "CanvasScaler": {},
      "/Button": {"pos": [-400, 800], "size": 100, "Image": {}, "Button": {}}}})");
  int clicks = 0;
  root->Require<Button>("Canvas/Button")->onClick.Add({this, [&] { ++clicks; }});
  host.RunFrame();

  ASSERT_EQ(Shell("xdotool search --sync --name Clicks mousemove --window %1 35 40 click 1"), 0);
  EXPECT_TRUE(RunUntil(host, [&] { return clicks == 1; }));
  // Half as high and still as wide: the picture is half the size, between two bars of 67 pixels.
  ASSERT_EQ(
      Shell("xdotool search --name Clicks windowsize --sync %1 270 240 mousemove --window %1 85 20 click 1"),
      0);
  EXPECT_TRUE(RunUntil(host, [&] { return clicks == 2; }));

  std::raise(SIGINT);
  EXPECT_TRUE(RunUntil(host, [] { return App().HasQuit(); }));
}

// The game runs every frame, but shows only those that differ from what the window shows.
TEST_F(DesktopTest, AStillScreenIsShownOnceAndAChangeAtOnce) {
  DesktopHost host("Still", Vec2(90, 160));
  const ObjectHandle root = Spawn(R"({"Camera": {}, "/Canvas": {"Canvas": {}, "CanvasScaler": {},
      "/Box": {"size": 300, "Image": {}}}})");
  const auto box = root->Require<Graphic>("Canvas/Box");
  for (int frame = 0; frame < 10; ++frame) host.RunFrame();
  const int shown = host.FramesShown();
  EXPECT_LE(shown, 2);
  box->color = Color{1, 0, 0};
  host.RunFrame();
  EXPECT_EQ(host.FramesShown(), shown + 1);
  for (int frame = 0; frame < 10; ++frame) host.RunFrame();
  EXPECT_EQ(host.FramesShown(), shown + 1);
}

TEST_F(DesktopTest, TheGameOpensItsWindowAndQuitsCleanlyWhenTerminated) {
  EXPECT_EQ(Shell("SDL_AUDIODRIVER=alsa $game --size 270x480 2>\"$HOME/said\" &"
                  "timeout 60 xdotool search --sync --name '^Tarnwick$'; found=$?;"
                  "sleep 1; kill -TERM $!; wait $! && exit $found"),
            0);
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / ".local/state/tarnwick/tarnwick.log"));
  EXPECT_EQ(Shell("grep ALSA \"$HOME/said\""), 1) << "a missing sound card is no news";
}

TEST_F(DesktopTest, TheMouseAloneStartsAChapterArmsTheCarAndBeginsTheFight) {
  EXPECT_EQ(Shell(fmt::format("'{}' \"$game\" \"$HOME\"",
                              (test::SourceFolder() / "tests/desktop/first_fight.sh").string())),
            0);
}

TEST_F(DesktopTest, WithoutADisplayTheGameSaysSoAndFails) {
  EXPECT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 $game 2>\"$HOME/said\""),
            1);
  EXPECT_EQ(Shell("grep 'no display' \"$HOME/said\""), 0);
}

// Shell functions: `titled` lists the windows of the game's title, which its message box has too, and
// `close_boxes` presses Return in each until the game that was started last has ended, and ends with its
// status.
const std::string kBoxes =
    R"sh(titled() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Tarnwick".*/\1/p'; };
close_boxes() {
  for _ in $(seq 120); do
    kill -0 $! 2>/dev/null || break
    for window in $(titled); do xdotool key --window "$window" Return 2>/dev/null; done
    sleep 0.5
  done
  wait $!
};
)sh";

TEST_F(DesktopTest, AFatalErrorIsShownInABoxThatWaitsForThePlayer) {
  // Another copy of the game holds the data folder, so the game stops before it opens its window.
  EXPECT_EQ(Shell(kBoxes + R"sh(mkdir -p "$HOME/data" && { flock "$HOME/data" sleep 60 & } && sleep 0.5 &&
                  { $game --data-dir "$HOME/data" 2>"$HOME/said" & } &&
                  for _ in $(seq 60); do [ -n "$(titled)" ] && break; sleep 0.5; done
                  [ -n "$(titled)" ] || exit 7  # no box
                  sleep 1; kill -0 $! || exit 8  # the game did not wait for the player
                  close_boxes)sh"),
            1);
  EXPECT_EQ(Shell("grep '^tarnwick: .*another copy' \"$HOME/said\""), 0);
}

TEST_F(DesktopTest, WithDamagedContentTheGameSaysWhatIsWrongAndFails) {
  const struct {
    const char* path;
    std::optional<std::string> bytes;
    const char* said;
  } cases[] = {{"Scenes/Home", std::nullopt, "scene .Home. cannot be loaded"},
               {"Tables/item_tbitem", R"([{"ID": 1}])", "item_tbitem"}};
  // The program looks for its content beside its own folder.
  ASSERT_EQ(Shell("cd \"$HOME\" && mkdir -p bin share/tarnwick && cp \"$game\" bin &&"
                  R"(echo '{"guide": false}' >settings.json)"),
            0);
  const std::filesystem::path share = DataFolder() / "share/tarnwick";
  std::filesystem::create_directory_symlink(App().builtinFolder, share / "Builtin");
  for (const auto& [path, bytes, said] : cases) {
    test::WriteEditedPackage(share / "DefaultPackage", path, bytes);
    EXPECT_EQ(
        Shell(kBoxes + "cd \"$HOME\" && { bin/tarnwick --data-dir . --size 90x160 2>said & } && close_boxes"),
        1);
    EXPECT_EQ(Shell(fmt::format("grep '^tarnwick: .*{}' \"$HOME/said\"", said)), 0);
  }
}

}  // namespace
}  // namespace engine
