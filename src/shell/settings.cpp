#include "shell/settings.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/scene/fields.h"

namespace tarnwick {

Settings::Settings() {
  const std::filesystem::path path = App().configFolder / kFileName;
  std::ifstream file(path);
  if (App().configFolder.empty() || !file) return;
  try {
    const Json json = Json::Parse(std::string(std::istreambuf_iterator(file), {}), kFileName);
    if (!json.IsObject()) throw ContentError("expected an object");
    Fields::Read(json, *this);
    if (bundleKey != static_cast<uint8_t>(bundleKey)) throw ContentError("bundleKey must be from 0 to 255");
  } catch (const ContentError& error) {
    throw FatalError("The settings in " + path.string() + " cannot be read: " + error.what());
  }
}

void Settings::Describe(Fields& fields) {
  fields("contentHost", contentHost);
  fields("bundleKey", bundleKey);
  fields("videoAppId", videoAppId);
  fields("videoSlotId", videoSlotId);
  fields("privacyHost", privacyHost);
  fields("debugConsole", debugConsole);
  fields("development", development);
  fields("guide", guide);
}

}  // namespace tarnwick
