/*
 * Plays the guides step by step through the hub and the guide window. A step hands the hub its
 * key, its number, a save flag and a callback; the callback gets the window, where it typically
 * places bubble, hole or hand and sets ClickStep. Steps of one pattern share a helper: drags,
 * battle buttons, skippable equipment steps, coupon gifts, video buttons and closing steps. Some
 * clicks lead straight on to the next step, others hide the window.
 */
#include "ui/battle/guide/guide_steps.h"

#include "data/hubs/equip_hub.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_util.h"
#include "ui/battle/guide/game_guide_view.h"
#include "ui/battle/guide/guide_targets.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick::guide_steps {
namespace {

using GuideWindow = GameGuideViewController;

constexpr bool kSaved = true;
constexpr bool kUnsaved = false;

// From the foot of the rack.
constexpr Vec2 kOverRack{0, 560};
constexpr Vec2 kRackMiddle{0, 200};
// From a target to the bubble.
constexpr Vec2 kOverButton{0, 180};
constexpr Vec2 kOverWidget{80, 200};
constexpr Vec2 kOverCard{80, 260};
constexpr Vec2 kUnderCounter{-60, -160};

constexpr Vec2 kBattleButtonHole{280, 150};
constexpr Vec2 kPieceHole{150, 150};
constexpr Vec2 kTabHole{200, 200};
constexpr Vec2 kCardHole{260, 360};
constexpr Vec2 kDetailsButtonHole{310, 150};
constexpr float kCounterHoleRatio = 1.2f;
constexpr float kAdGridHoleRatio = 1.3f;
constexpr Vec2 kTapFrom{0, 10};
constexpr Vec2 kTapTo{0, 5};

GameGuideHub& Hub() { return GameGuideHub::Ins(); }
GameGuideUtil& Anchors() { return GameGuideUtil::Get(); }
Vec2 MiddleOf(ObjectHandle target) { return GameGuideUtil::GetRectByCanvas(target).Center(); }

void HideGameGuideView() { UIManager::Ins().HideWindow<GuideWindow>(); }

void HideGameGuideView(int bIndex) {
  HideGameGuideView();
  Hub().ImmSaveGuide(bIndex);
}

// The parameter's type picks the overload: Then(HideGameGuideView) takes the one without an
// argument, which hides the window but does not save the guide.
Action Then(void (*next)()) {
  return {&Hub(), [next] { next(); }};
}

void SpeakOverRack(GuideWindow& window) { window.SetMessageBoxPos(Anchors().GameGridPos + kOverRack, false); }

void ShowDrag(int bIndex, int sIndex, Vec2 from, Vec2 to) {
  Hub().TryShowGuide(bIndex, sIndex, kUnsaved, [=](GuideWindow& window) {
    SpeakOverRack(window);
    // The hand may still be moving for an earlier drag, and SetHandAnim only adds tweens.
    window.KillAllAnim();
    window.SetHandAnim(from, to);
    window.ClickStep = Then(HideGameGuideView);
  });
}

void ShowBattleButton(int sIndex, bool isSave, ObjectHandle button, Action click) {
  Hub().TryShowGuide(GuideKey::FirstGame, sIndex, isSave, [&](GuideWindow& window) {
    SpeakOverRack(window);
    window.KillAllAnim();
    if (button) window.SetCheckPosAndSize(MiddleOf(button), kBattleButtonHole);
    window.ClickStep = click;
  });
}

// A step of the two equipment guides, which a tap on the dark skips altogether.
void ShowSkippable(int bIndex, int sIndex, const std::optional<Vec2>& point, Vec2 hole, Vec2 toBubble) {
  Hub().TryShowGuide(bIndex, sIndex, kUnsaved, [=](GuideWindow& window) {
    // Without a point the bubble and the hole stay as they are, but the click below is still set,
    // so that the guide can be skipped.
    if (point) {
      // The offset is turned round as a whole. From (100, 700) with (80, 260) the bubble would
      // stand at (180, 960); without room there it hangs from (20, 440).
      const bool hangsBelow = !window.View()->HasRoomForBubble(*point + toBubble);
      window.SetMessageBoxPos(hangsBelow ? *point - toBubble : *point + toBubble, hangsBelow);
      window.SetCheckPosAndSize(*point, hole);
    }
    window.ClickStep = {&Hub(), [bIndex] { HideGameGuideView(bIndex); }};
  });
}

void ShowSkippable(int bIndex, int sIndex, ObjectHandle button, Vec2 hole) {
  ShowSkippable(bIndex, sIndex, button ? std::optional(MiddleOf(button)) : std::nullopt, hole, kOverButton);
}

// The hole over a card is cut no wider than the card, as the cards beside it lie closer than its margin, and
// a touch at its edge would open the details of another piece than the one the guide speaks of.
Vec2 CardHole(ObjectHandle card) {
  // Width and height are limited separately: a card of 240 by 380 gets a hole of 240 by 360.
  // Without a card the full size is used.
  return card ? glm::min(kCardHole, GameGuideUtil::GetRectByCanvas(card).Size()) : kCardHole;
}

void PointAt(GuideWindow& window, ObjectHandle target, float holeRatio = 1) {
  if (!target) return;
  window.SetMessageBoxPos(MiddleOf(target) + kOverWidget, false);
  window.SetCheckPosAndSize(target, holeRatio);
}

void GiveCoupons(GuideWindow& window, GameGuideType guide, void (*next)()) {
  // The reward does not depend on the counter: if that is not found, bubble and hole stay put, yet
  // the click still leads on.
  Hub().GetGameGuideReward(guide);
  if (const ObjectHandle counter = guide_targets::CouponCounter()) {
    window.SetMessageBoxPos(MiddleOf(counter) + kUnderCounter, true);
    window.SetCheckPosAndSize(counter, kCounterHoleRatio);
  }
  window.ClickStep = Then(next);
}

void ShowVideoButton(int bIndex, int sIndex, ObjectHandle button, float holeRatio) {
  Hub().TryShowGuide(bIndex, sIndex, kUnsaved, [=](GuideWindow& window) {
    PointAt(window, button, holeRatio);
    // Takes away the click of the step before, which would otherwise still answer a tap on the
    // dark. For 4-3 that is the click of 4-2, which shows 4-3 itself.
    window.ClickStep = {};
  });
}

// The closing step of a guide is shown with the save flag, only to be hidden again within its
// callback.
void Finish(int bIndex, int sIndex) {
  Hub().TryShowGuide(bIndex, sIndex, kSaved, [](GuideWindow&) { HideGameGuideView(); });
}

}  // namespace

void TryShowGuide_1_1(Vec2 offer) { TryShowGuide_1_1(offer, Anchors().GameGridPos + kRackMiddle); }
void TryShowGuide_1_1(Vec2 from, Vec2 to) { ShowDrag(1, 1, from, to); }
// The helper itself is the callback: only the bubble is placed, and ClickStep stays as it was.
void TryShowGuide_1_2() { Hub().TryShowGuide(1, 2, kUnsaved, SpeakOverRack); }
void TryShowGuide_1_3() { ShowBattleButton(3, kUnsaved, Anchors().RefrashBtn, {}); }
void TryShowGuide_1_4(Vec2 from, Vec2 to) { ShowDrag(1, 4, from, to); }
void TryShowGuide_1_5(Vec2 from, Vec2 to) { ShowDrag(1, 5, from, to); }

void TryShowGuide_1_6(Vec2 piece) {
  Hub().TryShowGuide(1, 6, kUnsaved, [piece](GuideWindow& window) {
    SpeakOverRack(window);
    window.KillAllAnim();
    window.SetCheckPosAndSize(piece, kPieceHole);
    // The table switches the check button on for this step. That button closes the window and then
    // runs this same action, so both ways lead to 1-7.
    window.ClickStep = Then(TryShowGuide_1_7);
  });
}

void TryShowGuide_1_7() { ShowBattleButton(7, kSaved, Anchors().StartBtn, Then(HideGameGuideView)); }

void TryShowGuide_2_1() { ShowSkippable(2, 1, Anchors().MainEquipBtn, kTabHole); }
// The caller gives the point to show; the card's handle serves only for the size of the hole.
void TryShowGuide_2_2(Vec2 card) { ShowSkippable(2, 2, card, CardHole(Anchors().NewEquipCard), kOverCard); }
void TryShowGuide_2_3() { ShowSkippable(2, 3, Anchors().EquipedBtn, kDetailsButtonHole); }
void TryShowGuide_2_4() { Finish(2, 4); }

void TryShowGuide_3_1() { ShowSkippable(3, 1, Anchors().MainEquipBtn, kTabHole); }
void TryShowGuide_3_2(Vec2 card) { ShowSkippable(3, 2, card, CardHole(Anchors().UpgradeCard), kOverCard); }
void TryShowGuide_3_3() { ShowSkippable(3, 3, Anchors().UpgradeBtn, kDetailsButtonHole); }
void TryShowGuide_3_4() { Finish(3, 4); }

// Saved first, so that the coupons are given only once.
void TryShowGuide_4_1() {
  Hub().TryShowGuide(4, 1, kSaved, [](GuideWindow&) { TryShowGuide_4_2(); });
}

void TryShowGuide_4_2() {
  // Unsaved, as 4-1 has already been shown with the save flag when it calls this. Guide 5 saves
  // and gives in a single step instead.
  Hub().TryShowGuide(4, 2, kUnsaved, [](GuideWindow& window) {
    GiveCoupons(window, GameGuideType::AddGrid, TryShowGuide_4_3);
  });
}

void TryShowGuide_4_3() { ShowVideoButton(4, 3, guide_targets::AdGridButton(), kAdGridHoleRatio); }
void TryShowGuide_4_4(Vec2 from, Vec2 to) { ShowDrag(4, 4, from, to); }
void TryShowGuide_4_5() { Finish(4, 5); }

void TryShowGuide_5_1() {
  Hub().TryShowGuide(5, 1, kSaved, [](GuideWindow& window) {
    GiveCoupons(window, GameGuideType::AddSecondaryEquip, TryShowGuide_5_2);
  });
}

void TryShowGuide_5_2() { ShowVideoButton(5, 2, guide_targets::AdRefreshButton(), 1); }
void TryShowGuide_5_3() { Finish(5, 3); }

void TryShowGuide_106_1() {
  // The button is looked up when the step is shown, whereas 4-3 and 5-2 look theirs up before they
  // ask the hub.
  Hub().TryShowGuide(106, 1, kSaved,
                     [](GuideWindow& window) { PointAt(window, guide_targets::MainTaskButton()); });
}

void TryShowGuide_106_2(ObjectHandle goButton) {
  Hub().TryShowGuide(106, 2, kSaved, [goButton](GuideWindow& window) { PointAt(window, goButton); });
}

// Only a battle takes this mask away, so there is none unless Start would begin one.
void TryShowGuide_106_3() {
  Hub().TryShowGuide(106, 3, kSaved, [](GuideWindow& window) {
    Hub().GetGameGuideReward(GameGuideType::MainTask);
    // Reward and equipping go ahead even if there is no start button. That is asked for only
    // afterwards, so the answer takes the new equipment into account.
    EquipHub::Ins().AutoEquip();
    const ObjectHandle start = guide_targets::ReadyStartButton();
    if (!start) return HideGameGuideView();
    window.KillAllAnim();
    // The hand moves 5 units down, from 10 above the button's middle to 5 above it, like a tap.
    window.SetHandAnim(MiddleOf(start) + kTapFrom, MiddleOf(start) + kTapTo);
    window.SetCheckPosAndSize(start, 1);
  });
}

void TryShowGuide_106_4() { Finish(106, 4); }

}  // namespace tarnwick::guide_steps
