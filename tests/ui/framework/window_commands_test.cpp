/*
 * Drives windows by name through the script player, whose commands open a window, list those shown
 * and wait for one to come or go.
 */
#include "engine/ui/canvas_group.h"
#include "play/player/player.h"
#include "ui/ui_test.h"

namespace tarnwick {
namespace {

class ScriptedPopup : public PopupView {
  void OnInit() override {}
  void OnEnable(const WindowArgs& args) override {
    // Keeps the arguments on the root, typed as an int and a string, so the test can see how the
    // script's words were converted.
    Root()->tag = Format("{0} {1}", args.Get<int>(0), args.Get<std::string>(1));
  }
};
class ScriptedPopupController : public WindowController<ScriptedPopup, WindowLayer::POP, CacheTime::MAX> {};
REGISTER_WINDOW(ScriptedPopupController);

class ScriptedPage : public BaseView {
  void OnInit() override {}
};
class ScriptedPageController : public WindowController<ScriptedPage, WindowLayer::WINDOW, CacheTime::MAX> {};

using WindowCommandsTest = test::UiTest;

TEST_F(WindowCommandsTest, AScriptOpensListsAndAwaitsWindowsByName) {
  AddAsset("Prefab/UI/ScriptedPopup", R"({"inset": 0, "/SafeArea": {}})");
  AddAsset("Prefab/UI/ScriptedPage", R"({"inset": 0})");
  play::Player player;
  // Nothing has opened the popup yet, so the wait runs out and fails.
  EXPECT_FALSE(player.Run("until ScriptedPopup 1").ok);
  ASSERT_TRUE(player.Run("open ScriptedPopup 7 gears").ok);
  const auto popup = Ui().GetWindow<ScriptedPopupController>()->View();
  EXPECT_EQ(popup->Root()->tag, "7 gears");
  // Already at full scale, so the open command returns after the opening animation.
  EXPECT_EQ(popup->SafeArea()->LocalScale().x, 1);

  Ui().Show<ScriptedPageController>();
  EXPECT_THAT(player.Run("windows").json, testing::HasSubstr(R"(["ScriptedPage","ScriptedPopup"])"));
  popup->CloseSelf();
  EXPECT_TRUE(player.Run("until !ScriptedPopup").ok);
  // The wait lasted until the fade had ended. The cached popup can still be read.
  EXPECT_EQ(popup->Window()->alpha, 0);
}

}  // namespace
}  // namespace tarnwick
