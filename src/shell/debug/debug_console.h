#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/singleton.h"

namespace tarnwick {

// Opens and closes the panel of the DebugOptions, in front of everything.
class DebugConsole : public Singleton<DebugConsole> {
 public:
  static constexpr const char* kKey = "F12";

  // From now on its key works, if the settings allow it.
  void Initialize();
  void Toggle();

 private:
  void OnKey(const std::string& key);

  ObjectHandle _root;
};

}  // namespace tarnwick
