#pragma once

#include "framework/component_singleton.h"

namespace tarnwick {

// The switches of whole features. It lies on Main's object, and so lasts for the run.
class FuncConfig : public BaseComponentSingleton<FuncConfig> {
 public:
  bool IsOpenGameGuide = false;
};

// A home for routines that belong to start-up. There are none at present.
class GameStartRoutineMgr : public BaseComponentSingleton<GameStartRoutineMgr> {};

}  // namespace tarnwick
