/*
 * Checks which object a touch reaches and what its handlers then hear. PressLog and DragLog are
 * components that append words to the fixture's one string, so the order of calls across several
 * objects can be read from it. A test spawns a tree, attaches logs with Listen, moves the finger
 * through the fixture's pointer calls, and compares what Heard returns.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

struct PressLog : Component, PressHandler {
  void OnPointerDown(const PointerEvent&) override { *heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { *heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { *heard += "click "; }

  std::string* heard = nullptr;
};

// Takes its window away when clicked, as a window's close button does.
struct Closer : PressLog {
  // It logs first and then hides its parent, so the window is already gone when the next tap looks
  // for a target.
  void OnPointerClick(const PointerEvent& event) override {
    PressLog::OnPointerClick(event);
    Host().Parent()->SetActive(false);
  }
};

struct DragLog : Component, DragHandler {
  void OnBeginDrag(const PointerEvent&) override { *heard += "begin "; }
  // Deltas are summed, so the total shows whether any part of the finger's path was lost or
  // counted twice.
  void OnDrag(const PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(const PointerEvent&) override { *heard += "end "; }

  std::string* heard = nullptr;
  Vec2 moved;
};

class PointerTest : public test::CanvasTest {
 public:
  template <class Log>
  Handle<Log> Listen(ObjectHandle object) {
    const auto log = object->Add<Log>();
    // The log only points at the fixture's string, and has to be given it before the first event
    // arrives.
    log->heard = &heard;
    return log;
  }
  // Reading empties the string, so each check covers just the events since the last one.
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST_F(PointerTest, HitsFollowDrawOrderAndEachWayOfOptingOut) {
  const auto root = Add(R"({
      "/Raised": {"size": 20, "Canvas": {"sortingOrder": 1}, "Image": {}},
      "/Back": {"size": 400, "Image": {}},
      "/Clear": {"size": 100, "CanvasGroup": {"alpha": 0}, "Image": {}},
      "/Label": {"size": 400, "Text": {"text": "x"}},
      "/Flat": {"size": 400, "scale": 0, "Image": {}},
      "/Clip": {"pos": [150, 0], "size": 20, "ClipRect": {}, "/Inside": {"size": 900, "HitArea": {}}},
      "/Sunk": {"size": 1400, "Canvas": {"sortingOrder": -1}, "Image": {}}})");
  // Sorting order comes first, then later siblings lie over earlier ones. An alpha of 0 still
  // takes hits, while the text and the object scaled to 0 let them through to what lies below.
  EXPECT_EQ(HitAt({0, 0}), "Raised");
  EXPECT_EQ(HitAt({40, 0}), "Clear");
  EXPECT_EQ(HitAt({150, 0}), "Inside");
  // Inside is 900 wide, but its clip ends at 160, so 180 belongs to Back. Back ends at 200, which
  // leaves 250 to Sunk.
  EXPECT_EQ(HitAt({180, 0}), "Back");
  EXPECT_EQ(HitAt({250, 0}), "Sunk");
  // Sunk reaches to 700, but the screen ends at 540.
  EXPECT_EQ(HitAt({600, 0}), "nothing") << "beyond the screen";
  root->Find<CanvasGroup>("Clear")->takesHits = false;
  EXPECT_EQ(HitAt({40, 0}), "Back");
  root->Find("Back")->Destroy();
  EXPECT_EQ(HitAt({40, 0}), "Sunk");
}

TEST_F(PointerTest, APressClimbsToTheNearestEnabledHandlerAndClicksOnlyWhereItBegan) {
  const auto outer = Add(R"({"CanvasGroup": {}, "/Inner": {"size": 100, "Image": {}, "Button": {}}})");
  Listen<PressLog>(outer);
  // The button takes the press itself, so its parent hears nothing. Once disabled, it lets the
  // press climb to the parent.
  Tap({0, 0});
  EXPECT_EQ(Heard(), "");
  outer->Find<Button>("Inner")->SetEnabled(false);
  Press({0, 0});
  // Inner reaches to 50. Letting go at 40 is still a click, at 90 it is just an up.
  Release({40, 0});
  EXPECT_EQ(Heard(), "down up click ");
  Press({0, 0});
  Release({90, 0});
  EXPECT_EQ(Heard(), "down up ");
  outer->Get<CanvasGroup>()->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, ADragBeginsAfterTenPixelsCancelsTheClickAndSurvivesReparenting) {
  const auto piece = Add(R"({"/Icon": {"size": 100, "Image": {}}})");
  Listen<PressLog>(piece->Find("Icon"));
  const auto drag = Listen<DragLog>(piece);
  Press({0, 0});
  Move({9, 0});
  EXPECT_EQ(Heard(), "down ");
  // At 9 the press is still a press. At 12 it becomes a drag, and the press handler gets its up
  // without a click before the drag begins.
  Move({12, 0});
  piece->SetParent(Add("{}"));
  Move({300, 5});
  Release({20, 5});
  EXPECT_EQ(Heard(), "up begin end ");
  // The total equals the whole way from press to release, including the 12 covered before the drag
  // began and the moves made after the new parent was set.
  EXPECT_THAT(drag->moved, test::IsAt(20, 5));
}

TEST_F(PointerTest, TheSecondTapOfADoubleTapGoesOnlyWhereTheFirstWent) {
  const auto below = Add(R"({"/Button": {"size": 100, "Image": {}}})");
  const auto window = Add(R"({"Canvas": {"sortingOrder": 1}, "/Close": {"size": 100, "Image": {}},
      "/Far": {"pos": [200, 0], "size": 50, "Image": {}}})");
  Listen<PressLog>(below->Find("Button"));
  Listen<Closer>(window->Find("Close"));
  Listen<Closer>(window->Find("Far"));
  // This closes the window, which bares the button under it. The second tap is close in time and
  // place, so it must not reach that button.
  Tap({0, 0});
  Tap({10, 0});
  EXPECT_EQ(Heard(), "down up click ") << "the second tap fell through the closed window";

  RunFor(Pointer::kDoubleTapSeconds);
  Tap({10, 0});
  Tap({0, 0});
  EXPECT_EQ(Heard(), "down up click down up click ")
      << "a later tap is one of its own, and a button that stays takes both taps of a double tap";
  RunFor(Pointer::kDoubleTapSeconds);
  window->SetActive(true);
  // Far closes the window too, but the next tap is 200 away and counts as a new one, so the button
  // hears it.
  Tap({200, 0});
  Tap({0, 0});
  EXPECT_EQ(Heard(), "down up click down up click ") << "taps far apart are no double tap";
}

TEST_F(PointerTest, TogglesFlipAndSlidersFollowOnlyWhenInteractable) {
  const auto root = Add(R"({
      "/Switch": {"pos": [0, 200], "size": 100, "Image": {}, "Toggle": {"whenOn": "Tick"}, "/Tick": {}},
      "/Bar": {"size": [200, 40], "Image": {}, "Slider": {"max": 10, "fill": "."}, "HitArea": {}}})");
  EXPECT_FALSE(root->Find("Switch/Tick")->IsActive());
  Tap({0, 200});
  EXPECT_TRUE(root->Find("Switch/Tick")->IsActive());

  const auto slider = root->Find<Slider>("Bar");
  // A slider starts out not interactable, so this tap must leave the value at 0.
  Tap({50, 0});
  EXPECT_EQ(slider->Value(), 0);
  slider->interactable = true;
  Tap({50, 0});
  // The bar runs from -100 to 100, so 50 lies at 150 / 200 = 0.75 of it, which is 7.5 out of 10.
  // The fill "." names the bar's own image, which gets the same share.
  EXPECT_NEAR(slider->Value(), 7.5, 0.01);
  EXPECT_NEAR(root->Find<Image>("Bar")->FillAmount(), 0.75, 0.01);
}

}  // namespace
}  // namespace engine
