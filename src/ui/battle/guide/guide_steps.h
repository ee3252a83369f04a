#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

// The steps of the guides, named by key and number. Each shows itself in the guide window, places the hole,
// the bubble and the hand, and says what a click does next. A step whose target is not on screen leaves them
// where they were.
namespace tarnwick::guide_steps {

// The first battle: place, refresh, merge, place, hear of the money piece, start.
void TryShowGuide_1_1(Vec2 offer);
// The hand of 1-1 renewed after a drop, from the next offer to where it fits.
void TryShowGuide_1_1(Vec2 from, Vec2 to);
void TryShowGuide_1_2();
void TryShowGuide_1_3();
void TryShowGuide_1_4(Vec2 from, Vec2 to);
void TryShowGuide_1_5(Vec2 from, Vec2 to);
void TryShowGuide_1_6(Vec2 piece);
void TryShowGuide_1_7();

// Equipping a new piece, and upgrading one: tab, card, button.
void TryShowGuide_2_1();
void TryShowGuide_2_2(Vec2 card);
void TryShowGuide_2_3();
void TryShowGuide_2_4();
void TryShowGuide_3_1();
void TryShowGuide_3_2(Vec2 card);
void TryShowGuide_3_3();
void TryShowGuide_3_4();

// More cells for a coupon.
void TryShowGuide_4_1();
void TryShowGuide_4_2();
void TryShowGuide_4_3();
void TryShowGuide_4_4(Vec2 from, Vec2 to);
void TryShowGuide_4_5();

// The better refresh for a coupon.
void TryShowGuide_5_1();
void TryShowGuide_5_2();
void TryShowGuide_5_3();

// The main task: its button, Go, Start.
void TryShowGuide_106_1();
void TryShowGuide_106_2(ObjectHandle goButton);
void TryShowGuide_106_3();
void TryShowGuide_106_4();

}  // namespace tarnwick::guide_steps
