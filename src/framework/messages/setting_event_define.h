#pragma once

#include "engine/core/event_bus.h"
#include "framework/prelude.h"

namespace tarnwick {

// Changes to the player's settings.
struct SettingEventDefine {
  struct LanguageChanged : Message<LanguageChanged> {};
};

}  // namespace tarnwick
