#pragma once

#include "framework/prelude.h"

namespace tarnwick {

class QbButton;
class RichText;

inline constexpr int kFreeText = 2072;

// A shop button is blue and says "Free", or is green and names a price. Its lock stays as it is.
void ShowFree(QbButton& button, Handle<RichText> label);
void ShowPrice(QbButton& button, Handle<RichText> label, int price);
// A button that one video pays for, or one coupon while the player holds any, is blue and says "x1" beside
// the badge that shows which of the two will pay.
void ShowOneVideo(QbButton& button, Handle<RichText> label);

// Unlocks the button and lights its red point, or the reverse.
void SetOnOffer(QbButton& button, bool isOnOffer);

}  // namespace tarnwick
