/*
 * Follows windows through the UI manager from loading to destruction, using small sample windows
 * built from JSON assets. The sample popup and its controller write each lifecycle call into a
 * shared log, which the tests compare as one string, so the order of calls between the two halves
 * is checked as well. Time is stepped by hand, so caches expire and fades end only when a test
 * runs the clock. Handles to windows turn empty once their window is destroyed, and many checks
 * rest on that.
 */
#include "engine/ui/canvas_group.h"
#include "ui/framework/qb_button.h"
#include "ui/ui_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Story {
  static void Note(std::string_view what) { Service<Story>().text += std::string(what) + ' '; }
  // Empties the log as it returns it, so each check sees just the calls made since the previous
  // one.
  static std::string Take() { return std::exchange(Service<Story>().text, {}); }

  std::string text;
};

class SamplePopup : public PopupView {
  void OnInit() override { Story::Note("view-init"); }
  void OnEnable(const WindowArgs& args) override {
    // Falls back to an empty string, so a popup opened without arguments logs a bare
    // "view-enable:".
    Story::Note("view-enable:" + args.GetOr<std::string>(0, ""));
  }
  void OnDisable() override { Story::Note("view-disable"); }
  void OnDestroy() override { Story::Note("view-destroy"); }
};

class PopupController : public WindowController<SamplePopup, WindowLayer::POP, CacheTime::ONCE> {
  void OnInit() override { Story::Note("init"); }
  void OnEnable(const WindowArgs&) override { Story::Note("enable"); }
  void OnDisable() override { Story::Note("disable"); }
  void OnDestroy() override { Story::Note("destroy"); }
};

class SamplePage : public BaseView {
  void OnInit() override {}
};

// Each layer makes a distinct controller type, which lets one test show several of these pages at
// once.
template <WindowLayer Layer, CacheTime Cache = CacheTime::ONEM>
class Page : public WindowController<SamplePage, Layer, Cache> {};

// The fixture adds no asset for this view, so showing it must fail.
class UnwrittenPage : public SamplePage {};
class UnwrittenController : public WindowController<UnwrittenPage, WindowLayer::POP, CacheTime::MAX> {};

class AtlaslessController : public Page<WindowLayer::POP> {
  void ConfigSelf() override {
    // The base runs first, so that the atlas name set here is the one that remains.
    Page::ConfigSelf();
    _config.AtlasName = "Nowhere";
  }
};

class UIManagerTest : public test::UiTest {
 public:
  UIManagerTest() {
    AddAsset("Prefab/UI/SamplePopup", R"({"inset": 0, "Canvas": {}, "CanvasGroup": {},
        "/SafeArea": {"inset": 0, "/Ok": {"size": 900, "Image": {}, "QbButton": {}}}})");
    // Raised starts inactive and carries order 5, to show that hidden nested canvases count in the
    // layering.
    AddAsset("Prefab/UI/SamplePage", R"({"inset": 0, "Canvas": {}, "CanvasGroup": {},
        "/Raised": {"active": false, "Canvas": {"sortingOrder": 5}}})");
  }
};

TEST_F(UIManagerTest, AWindowIsBuiltOnceCachedAndThenDestroyed) {
  const auto popup = Ui().Show<PopupController>({"first"});
  EXPECT_EQ(popup->View()->Root()->Path(), "UIRoot/CanvasRoot/PopCanvas/SamplePopup");
  // Showing a window that is already up returns it and drops the new arguments: "ignored" is
  // missing from the log below.
  EXPECT_EQ(Ui().Show<PopupController>({"ignored"}), popup);
  EXPECT_TRUE(WasLogged("当前界面已显示！"));
  Ui().HideWindow<PopupController>();
  EXPECT_FALSE(Ui().GetWindow<PopupController>());
  EXPECT_EQ(Ui().Show<PopupController>({"again"}), popup);
  popup->CloseSelf();
  // The first call has already taken the popup off the shown list, so this one just logs.
  popup->CloseSelf();
  EXPECT_TRUE(WasLogged("显示列表中未找到类型 PopupController 的界面！"));
  RunFor(1.1f);
  EXPECT_FALSE(popup);
  // The controller goes first on init, enable and disable, but the view is destroyed before its
  // controller. The second showing has no init, since the cached window was reused.
  EXPECT_EQ(Story::Take(),
            "init view-init enable view-enable:first disable view-disable enable view-enable:again "
            "disable view-disable view-destroy destroy ");
}

TEST_F(UIManagerTest, CacheAgeCountsFromCreationInGameTime) {
  const auto page = Ui().Show<Page<WindowLayer::WINDOW>>();
  RunFor(58);
  page->CloseSelf();
  // A closed page is moved aside and kept, not destroyed at once.
  EXPECT_EQ(page->View()->Root()->LocalPosition().x, 10000);
  Time::SetScale(0);
  // With the time scale at 0 these 5 seconds add nothing to the age of the cached page.
  RunFor(5);
  EXPECT_TRUE(page);
  Time::SetScale(1);
  // Game time since creation is now 58 + 3.5 = 61.5 seconds. Counted from the closing it would be
  // 3.5, and the page would still be there.
  RunFor(3.5f);
  EXPECT_FALSE(page);
}

TEST_F(UIManagerTest, ANewWindowGoesAboveTheNestedCanvasesOfItsOwnLayer) {
  const auto page = Ui().Show<Page<WindowLayer::POP>>()->View();
  const auto elsewhere = Ui().Show<Page<WindowLayer::CHILD>>()->View();
  const auto popup = Ui().Show<PopupController>()->View();
  EXPECT_EQ(page->RootCanvas()->sortingOrder, 1);
  EXPECT_EQ(elsewhere->RootCanvas()->sortingOrder, 1);
  // The popup clears both the page's root at 1 and the order 5 nested in it. The CHILD page got 1
  // as well, because each layer counts for itself.
  EXPECT_EQ(popup->RootCanvas()->sortingOrder, 7);
  page->Require("Raised")->SetActive(true);
  EXPECT_EQ(page->Require<Canvas>("Raised")->sortingLayer, SortingLayer::PopUI);

  Ui().Show<Page<WindowLayer::GUIDE>>();
  // Closes the POP and GUIDE pages but spares the named popup and the page on the CHILD layer.
  Ui().SkipWindow<PopupController>();
  EXPECT_THAT(Ui().ShownWindows(),
              ElementsAre(elsewhere->Ctrl<BaseController>(), popup->Ctrl<BaseController>()));
}

TEST_F(UIManagerTest, ACoveredWindowGetsItsAlphaAndFocusBack) {
  const auto page = Ui().Show<Page<WindowLayer::WINDOW>>();
  // With true, the window beneath is made invisible for as long as the popup is up.
  Ui().ShowWindowSync<PopupController>(true);
  EXPECT_EQ(page->View()->Window()->alpha, 0);
  Ui().HideWindow<PopupController>();
  EXPECT_EQ(page->View()->Window()->alpha, 1);
  EXPECT_TRUE(page->IsFocus());
}

TEST_F(UIManagerTest, APopupFadesWhilePausedAndTakesNoInputWhileClosing) {
  // The pause comes before the popup opens, so its fades must run on unscaled time to finish at
  // all.
  Time::SetScale(0);
  const auto view = Ui().Show<PopupController>()->View();
  int clicks = 0;
  view->BindButton("SafeArea/Ok", {this, [&] { ++clicks; }});
  view->BindClose("SafeArea/Ok");
  RunFor(0.35f);
  EXPECT_EQ(view->SafeArea()->LocalScale().x, 1);
  Tap(view->Require("SafeArea/Ok"));
  // The first tap has begun the closing, so this one is not counted. Alpha is still 1 below, so
  // input is cut off when closing starts, not when the fade ends.
  Tap(view->Require("SafeArea/Ok"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->Window()->alpha, 1);

  // Reopened during its closing fade, the popup takes input again and keeps its bindings, so the
  // next tap makes two.
  Ui().Show<PopupController>();
  RunFor(0.35f);
  Tap(view->Require("SafeArea/Ok"));
  EXPECT_EQ(clicks, 2);
  RunFor(0.35f);
  EXPECT_EQ(view->Window()->alpha, 0);
}

TEST_F(UIManagerTest, ALoadingWindowCountsAsShownAndClearingCancelsIt) {
  const auto cancelled = Ui().ShowWindowAsync<PopupController>();
  // Clears while the load is still pending. The window must not appear later, nor its asset stay
  // cached.
  Ui().ClearAllWindow();
  Step(2);
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(ResManager::Ins().IsCached("Prefab/UI/SamplePopup"));
  // It never had a root, but both halves still hear that they end.
  EXPECT_EQ(Story::Take(), "view-destroy destroy ");

  const auto pending = Ui().ShowWindowAsync<PopupController>(false, {"kept"});
  EXPECT_FALSE(pending->IsLoadRootDone());
  EXPECT_FALSE(Ui().GetWindow<PopupController>());
  // The pending window is handed back instead of a second one, and the arguments of the first
  // request, "kept", are those it opens with.
  EXPECT_EQ(Ui().Show<PopupController>({"ignored"}), pending);
  Step(2);
  EXPECT_EQ(Ui().GetWindow<PopupController>(), pending);
  EXPECT_EQ(Story::Take(), "init view-init enable view-enable:kept ");
}

TEST_F(UIManagerTest, AWindowCanBeAwaited) {
  const auto open = []() -> Routine {
    auto task = Ui().ShowWindowTask<PopupController>();
    // Resumes after the popup has been enabled, so the name of its root is the last thing logged.
    const auto popup = co_await task;
    Story::Note(popup->View()->Root()->name);
  };
  StartRoutine(this, open());
  Step(2);
  EXPECT_THAT(Story::Take(), testing::EndsWith("view-enable: SamplePopup "));
}

TEST_F(UIManagerTest, MissingContentAndWrongArgumentsAreLoggedErrors) {
  EXPECT_FALSE(Ui().Show<UnwrittenController>());
  EXPECT_FALSE(Ui().Show<AtlaslessController>());
  EXPECT_THAT(Ui().ShownWindows(), testing::IsEmpty());
  // Taking the errors here leaves the list empty for the exact match below.
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("UnwrittenPage cannot be shown")));
  // The view reads argument 0 as a string, so an integer is a logged error, and the only one.
  Ui().Show<PopupController>({7});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("argument 0")));
}

TEST_F(UIManagerTest, AListenerMayDestroyItsOwnWindowAndCarryOn) {
  const auto popup = Ui().Show<PopupController>();
  const auto view = popup->View();
  std::string afterwards;
  const auto leave = [&] {
    // Runs inside the click on this very window. Its destruction must wait until the listener has
    // returned, as the lines after it still use the popup and its view.
    Ui().ClearAllWindow();
    afterwards = popup->View()->Require("SafeArea/Ok")->name;
    view->CloseSelf();
  };
  view->BindButton("SafeArea/Ok", {view, leave});
  RunFor(0.35f);
  Tap(view->Require("SafeArea/Ok"));
  Step(10);
  EXPECT_EQ(afterwards, "Ok");
  EXPECT_FALSE(view);
}

}  // namespace
}  // namespace tarnwick
