/*
 * Shows text that is either a label, translated again on a change of language, or a plain string
 * set by code. A label id above 0 marks the first case and SetText ends it. Locking swaps in a
 * grey material chosen by the font's name and keeps the earlier material for the unlock.
 */
#include "ui/framework/rich_text.h"

#include "engine/scene/fields.h"
#include "framework/messages/setting_event_define.h"
#include "ui/framework/ui_game_util.h"

namespace tarnwick {

REGISTER_COMPONENT(RichText);

namespace {

void Apply(const MaterialPtr& material, RichText& text) {
  if (material) text.material = *material;
}

}  // namespace

void RichText::Describe(Fields& fields) {
  Text::Describe(fields);
  fields("language", _labelID);
}

void RichText::OnWake() {
  EnsureFont();
  ShowLabel();
  if (_labelID > 0) _events.Listen<SettingEventDefine::LanguageChanged>(this, &RichText::ShowLabel);
}

void RichText::EnsureFont() {
  if (!Style().font) SetFont(Assets().Load<Font>("Fonts/SDF/MainFont SDF"));
}

void RichText::ShowLabel() {
  // Uses the base SetText because the override would reset the label id. The test makes a late
  // language event harmless once code has set another text.
  if (_labelID > 0) Text::SetText(DisplayText(_labelID));
}

void RichText::SetText(const FormatArg& text) {
  _labelID = 0;
  Text::SetText(text);
}

void RichText_Extension::SetOutlineColor(Handle<RichText> text, OutLineColor color) {
  const UIGameUtil& shared = UIGameUtil::Get();
  switch (color) {
    case OutLineColor::Green: return Apply(shared.TextFontsGreenMaterial, *text);
    case OutLineColor::Orange: return Apply(shared.TextFontsOrangeMaterial, *text);
    case OutLineColor::Blue: return Apply(shared.TextFontsBlueMaterial, *text);
  }
}

void RichText_Extension::SetLock(Handle<RichText> text, bool isLocked) {
  std::optional<Material>& before = text->_materialBeforeLock;
  if (!isLocked) {
    if (before) text->material = *before;
    before.reset();
    return;
  }
  // Kept from the first lock only, so that locking twice does not save the grey material as the
  // original.
  if (!before) before = text->material;
  // A text may be locked before it wakes, and its font's name is read next.
  text->EnsureFont();
  const std::string& font = text->Style().font->name;
  if (font == "MainFont SDF") Apply(UIGameUtil::Get().FontsGrayMaterial, *text);
  if (font == "TextFont SDF") Apply(UIGameUtil::Get().TextFontsGrayMaterial, *text);
}

void RichText_Extension::SetColor(Handle<RichText> text, Color color) { text->color = color; }

}  // namespace tarnwick
