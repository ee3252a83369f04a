#pragma once

#include "engine/render/material.h"
#include "framework/prelude.h"

namespace tarnwick {

// The shared materials of the widgets. They are loaded when the window manager is created.
struct UIGameUtil {
  static UIGameUtil& Get() { return Service<UIGameUtil>(); }
  static void InitUIRes();

  MaterialPtr OutLineShader;
  MaterialPtr GrayShader;
  MaterialPtr FontsGrayMaterial;
  MaterialPtr TextFontsGrayMaterial;
  MaterialPtr TextFontsGreenMaterial;
  MaterialPtr TextFontsOrangeMaterial;
  MaterialPtr TextFontsBlueMaterial;
};

}  // namespace tarnwick
