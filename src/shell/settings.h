#pragma once

#include <string>

#include "engine/assets/package_format.h"
#include "framework/prelude.h"

namespace engine {
class Fields;
}

namespace tarnwick {

// What differs from one installation to another. The optional file "settings.json" in the configuration
// folder overrides the defaults, key by key; docs/settings.md describes them.
struct Settings {
  static constexpr const char* kFileName = "settings.json";

  // The first call reads the file, and throws a FatalError if it makes no sense.
  static Settings& Get() { return Service<Settings>(); }

  Settings();
  void Describe(Fields& fields);

  std::string contentHost = "http://127.0.0.1:8000/Android/v1.0.0";
  int bundleKey = kDefaultBundleKey;
  std::string AppID = "tarnwick";
  std::string RewardVideoSlotId = "reward";
  std::string privacyHost;  // without one, the settings screen says that there is no privacy page
  bool debugConsole = false;
  // The content is taken from the build as it stands, and videos grant their reward without playing.
  bool development = false;
  bool guide = true;
};

}  // namespace tarnwick
