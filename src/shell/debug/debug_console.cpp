/*
 * Toggles the debug panel on F12; the setting is read at each press, not when the key handler is
 * added.
 */
#include "shell/debug/debug_console.h"

#include "engine/core/application.h"
#include "engine/platform/debug_panel.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "shell/debug/debug_options.h"
#include "shell/settings.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

void DebugConsole::Initialize() { App().keyPressed.AddUnique({this, &DebugConsole::OnKey}); }

void DebugConsole::OnKey(const std::string& key) {
  if (key == kKey && Settings::Get().debugConsole) Toggle();
}

void DebugConsole::Toggle() {
  // Destroy is called without resetting _root, so the next press relies on a handle to a destroyed
  // object testing false.
  if (_root) return _root->Destroy();
  _root = Assets()
              .Load<Template>("Prefab/UI/DebugConsole")
              ->Instantiate(UIManager::Ins().WinRootCanvas()->Host());
  _root->Require<DebugPanel>("Panel")->SetOptions(DebugOptions::Instance().List());
}

}  // namespace tarnwick
