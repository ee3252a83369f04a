/*
 * Keeps a text's translation, font and colour in step with the player's language and its lock
 * state. The language id and its arguments are stored, so a change of language can build the text
 * again; an id of 0 means plain text that is left alone. Colour is worked out in Refresh from the
 * lock, the colour set by code and the colour it began with. Outline work goes to the helper
 * component beside it.
 */
#include "ui/framework/qb_text.h"

#include "data/hubs/setting_hub.h"
#include "engine/scene/fields.h"
#include "framework/language.h"
#include "framework/messages/setting_event_define.h"
#include "shell/color_config.h"
#include "shell/res_manager.h"
#include "ui/framework/qb_text_helper.h"

namespace tarnwick {

REGISTER_COMPONENT(QbText);

void QbText::Describe(Fields& fields) {
  Text::Describe(fields);
  fields("language", m_LanguageID);
}

void QbText::OnWake() {
  OwnColor();
  RefreshFont();
  ShowTranslation();
  m_EventGroup.Listen<SettingEventDefine::LanguageChanged>(this, &QbText::OnLanguageChanged);
}

// Screens also reach texts that have never been active, so this cannot wait for OnWake.
Color QbText::OwnColor() {
  // Recorded once, before code or a lock overwrites `color`; each path that overwrites it calls
  // this first.
  if (!m_TextColor) m_TextColor = color;
  return *m_TextColor;
}

QbTextHelper& QbText::TextHelpler() {
  if (!_qbTextHelpler.IsSet()) _qbTextHelpler = Host().GetOrAdd<QbTextHelper>();
  return *_qbTextHelpler;
}

void QbText::SetFormatLanguage(int languageID, std::vector<int> formatLanguage) {
  Translate(languageID, {}, std::move(formatLanguage));
}

void QbText::SetText(const FormatArg& text) {
  // Forgets the id and arguments, or the next change of language would replace the given text.
  Translate(0, {}, {});
  Text::SetText(text);
}

void QbText::Translate(int languageID, std::vector<FormatArg> formatObj,
                       std::optional<std::vector<int>> formatLanguage) {
  m_LanguageID = languageID;
  _formatObj = std::move(formatObj);
  _formatLanguage = std::move(formatLanguage);
  ShowTranslation();
}

void QbText::ShowTranslation() {
  // Without a setting hub nothing is shown yet, but the id and arguments are kept for a later
  // call.
  if (m_LanguageID <= 0 || !SettingHub::Exists()) return;
  // Calls the base version, since the override above would clear the language id.
  Text::SetText(_formatLanguage ? Int_Extension::ToLanguage(m_LanguageID, *_formatLanguage)
                                : DisplayText(m_LanguageID, _formatObj));
}

void QbText::RefreshLanguage() {
  if (m_LanguageID <= 0) return;
  ShowTranslation();
  Refresh();
}

// Numbers have a font of their own. Any other text keeps the face that its template gave it, which is the
// default font unless it is running text on a panel.
void QbText::RefreshFont() {
  // Has to be read before the number font is set, or that font would be taken for the template's.
  if (!_builtinFont) _builtinFont = Style().font;
  if (!TextHelpler().isNumber) return SetFont(*_builtinFont);
  if (ResManager::Exists())
    ResManager::Ins().LoadAssetAsync<Font>("Fonts/TTF/TextFont", {this, &QbText::SetFont});
}

void QbText::OnLanguageChanged() {
  RefreshFont();
  RefreshLanguage();
}

void QbText::SetColor(Color newColor) {
  OwnColor();
  // tempColor outlives a lock: after SetColor(red), locking shows LockedTextColor and unlocking
  // brings red back.
  color = tempColor = newColor;
}

void QbText::SetOutLineColor(Color outline) { TextHelpler().SetOutLineColor(outline); }

void QbText::SetLock(bool isLock) {
  if (std::exchange(m_IsLock, isLock) == isLock) return;
  TextHelpler().SetLockColor(isLock);
  Refresh();
}

void QbText::Refresh() {
  const Color unlocked = tempColor == Color{} ? OwnColor() : tempColor;
  color = m_IsLock ? ColorConfig::LockedTextColor : unlocked;
  TextHelpler().Refresh();
}

}  // namespace tarnwick
