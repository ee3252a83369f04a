#pragma once

#include <optional>
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace tarnwick {

class QbTextHelper;

// The game's plain text. Given a language id, it follows the player's language, arguments and all, until it
// is given a text instead. It can be locked, which gives it the locked colours.
class QbText : public Text {
 public:
  // Written line breaks become real ones, and the arguments fill {0}, {1} and so on.
  template <class... Args>
  void SetLanguage(int languageID, const Args&... formatObj) {
    Translate(languageID, {FormatArg(formatObj)...}, {});
  }
  // The arguments are language ids themselves. Written line breaks stay as they are.
  void SetFormatLanguage(int languageID, std::vector<int> formatLanguage);
  void SetText(const FormatArg& text) override;

  // White stands for the colour it began with, from the next Refresh on.
  void SetColor(Color newColor);
  void SetOutLineColor(Color outline);
  void SetLock(bool isLock);

  // Applies its colour and outline again.
  void Refresh();
  void RefreshLanguage();
  // The number font when the helper says it shows a number, else the template's font.
  void RefreshFont();
  // The helper beside it, which is added if the template has none.
  QbTextHelper& TextHelpler();

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnDestroy() override { m_EventGroup.RemoveAllListeners(); }

 private:
  void Translate(int languageID, std::vector<FormatArg> formatObj,
                 std::optional<std::vector<int>> formatLanguage);
  void ShowTranslation();
  void OnLanguageChanged();
  Color OwnColor();

  EventGroup m_EventGroup;
  int m_LanguageID = 0;
  bool m_IsLock = false;
  std::optional<Color> m_TextColor;
  Color tempColor;
  std::optional<std::vector<int>> _formatLanguage;
  std::vector<FormatArg> _formatObj;
  Handle<QbTextHelper> _qbTextHelpler;
  std::optional<FontPtr> _builtinFont;  // the template's, kept when the number font replaces it
};

}  // namespace tarnwick
