#include "ui/home/shop/price_button.h"

#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {
namespace {

// Unlocking brings back the outline that a label had when it was locked, so it is changed unlocked.
void Paint(QbButton& button, Handle<RichText> label, const char* sprite, OutLineColor outline) {
  const bool wasLocked = button.IsLocked();
  button.SetLock(false);
  button.ChangeImg(button.LoadSprite("ItemIcon", sprite));
  SetOutlineColor(label, outline);
  button.SetLock(wasLocked);
}

}  // namespace

void ShowFree(QbButton& button, Handle<RichText> label) {
  SetLanguage(label, kFreeText);
  Paint(button, label, "BlueBtn", OutLineColor::Blue);
}

void ShowPrice(QbButton& button, Handle<RichText> label, int price) {
  label->SetText(price);
  Paint(button, label, "GreenBtn", OutLineColor::Green);
}

void ShowOneVideo(QbButton& button, Handle<RichText> label) {
  label->SetText("x1");
  Paint(button, label, "BlueBtn", OutLineColor::Blue);
}

void SetOnOffer(QbButton& button, bool isOnOffer) {
  button.SetLock(!isOnOffer);
  button.SetRedPointActive(isOnOffer);
}

}  // namespace tarnwick
