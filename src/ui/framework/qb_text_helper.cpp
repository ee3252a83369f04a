/*
 * Writes the outline colour and width into the material of the text beside it, on waking and after
 * each change of colour or lock.
 */
#include "ui/framework/qb_text_helper.h"

#include "engine/scene/fields.h"
#include "framework/extensions/vector_extension.h"
#include "shell/color_config.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_game_util.h"

namespace tarnwick {

REGISTER_COMPONENT(QbTextHelper);

void QbTextHelper::Describe(Fields& fields) {
  fields("outlineWidth", _outlineWidth);
  fields("outlineColor", _outlineColor);
  fields("language", _languageID);
  fields("isNumber", isNumber);
}

void QbTextHelper::OnWake() {
  Refresh();
  // A language id in the template is handed to the text, which then follows the language by
  // itself.
  if (_languageID > 0) Host().Require<QbText>(".")->SetLanguage(_languageID);
}

std::optional<int> QbTextHelper::fitOutlineWidth() const {
  return _outlineWidth ? std::optional(Int_Extension::GetScreenScale(*_outlineWidth)) : std::nullopt;
}

void QbTextHelper::Refresh() {
  Material& material = Host().Require<QbText>(".")->material;
  // Copies the whole shared material, so the colour and width must be written after it or they
  // would be lost. The copy belongs to this text, and other texts keep their outlines.
  if (const MaterialPtr& outline = UIGameUtil::Get().OutLineShader) material = *outline;
  material.outlineColor = isLock ? ColorConfig::LockedOutlineColor : _outlineColor;
  material.outlineWidth = fitOutlineWidth();
}

void QbTextHelper::SetOutLineColor(Color color) {
  _outlineColor = color;
  Refresh();
}

void QbTextHelper::SetLockColor(bool locked) {
  if (std::exchange(isLock, locked) != locked) Refresh();
}

}  // namespace tarnwick
