/*
 * Loads the outline, grey and font materials by path and puts them into the shared UIGameUtil as
 * one new value, so a further call replaces the whole set. InitUIRes must run before a widget uses
 * them.
 */
#include "ui/framework/ui_game_util.h"

#include "shell/res_manager.h"

namespace tarnwick {

void UIGameUtil::InitUIRes() {
  const auto load = [](const char* path) { return ResManager::Ins().LoadAsset<Material>(path); };
  Get() = {.OutLineShader = load("Shader/TextOutLine"),
           .GrayShader = load("Shader/Gray"),
           .FontsGrayMaterial = load("Fonts/SDF/MainFont Atlas Material 4"),
           .TextFontsGrayMaterial = load("Fonts/SDF/TextFont Atlas Material 4"),
           .TextFontsGreenMaterial = load("Fonts/SDF/MainFont Atlas Material 1"),
           .TextFontsOrangeMaterial = load("Fonts/SDF/MainFont Atlas Material 2"),
           .TextFontsBlueMaterial = load("Fonts/SDF/MainFont Atlas Material 3")};
}

}  // namespace tarnwick
