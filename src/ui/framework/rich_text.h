#pragma once

#include <optional>

#include "engine/core/event_bus.h"
#include "engine/ui/text.h"
#include "framework/enums.h"
#include "framework/language.h"

namespace tarnwick {

class RichText;

// The operations of a rich text, which need not be qualified: `SetLanguage(m_Info, id, count)`.
inline namespace RichText_Extension {

// Written line breaks become real ones, and the arguments fill {0}, {1} and so on. The text does not follow a
// later change of language.
template <class... Args>
void SetLanguage(Handle<RichText> text, int languageID, const Args&... formatObj);
void SetOutlineColor(Handle<RichText> text, OutLineColor color);
// Greys out a text in the main or the number font, or gives it back the look it had before.
void SetLock(Handle<RichText> text, bool isLocked);
void SetColor(Handle<RichText> text, Color color);

}  // namespace RichText_Extension

// A text, by default in the main font, whose outline comes from a shared font material. A language id in its
// template makes it a label, which follows the player's language until code gives it another text.
class RichText : public Text {
 public:
  void SetText(const FormatArg& text) override;

  void Describe(Fields& fields) override;
  void OnWake() override;

 private:
  friend void RichText_Extension::SetLock(Handle<RichText>, bool);

  void EnsureFont();
  void ShowLabel();

  EventGroup _events;
  int _labelID = 0;
  std::optional<Material> _materialBeforeLock;
};

template <class... Args>
void RichText_Extension::SetLanguage(Handle<RichText> text, int languageID, const Args&... formatObj) {
  text->SetText(DisplayText(languageID, std::array<FormatArg, sizeof...(Args)>{FormatArg(formatObj)...}));
}

}  // namespace tarnwick
