#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace tarnwick {

// Keeps the outline of the QbText beside it. Where it names no colour or width, the text keeps that of its
// style.
class QbTextHelper : public Component {
 public:
  bool isNumber = false;  // the text uses the number font

  void Refresh();
  void SetOutLineColor(Color color);
  std::optional<Color> GetOutLineColor() const { return _outlineColor; }
  void SetLockColor(bool locked);
  int GetLanguageID() const { return _languageID; }
  // Its width, adapted to the screen.
  std::optional<int> fitOutlineWidth() const;

  void Describe(Fields& fields) override;
  void OnWake() override;

 private:
  std::optional<int> _outlineWidth;
  std::optional<Color> _outlineColor;
  int _languageID = 0;
  bool isLock = false;
};

}  // namespace tarnwick
