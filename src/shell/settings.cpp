#include "shell/settings.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/scene/fields.h"

namespace tarnwick {
namespace {

// How the reader says that a whole value is followed by more.
constexpr std::string_view kTrailing = "; expected end of input";

// The whole file, or the reason why not.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string& reason) {
  std::error_code failure;
  if (std::filesystem::is_directory(path, failure)) {
    reason = "it is a folder";
    return std::nullopt;
  }
  try {
    std::ifstream file(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw std::ios_base::failure("the file cannot be read");
    return text;
  } catch (const std::exception& error) {
    reason = error.what();
    return std::nullopt;
  }
}

}  // namespace

// A folder, or a file with bytes after its value, is what a failing disk leaves, and costs the player no more
// than the defaults. A mistake in writing it, such as an unknown key, stops the game, so that it is not
// missed.
Settings::Settings() {
  const std::filesystem::path path = App().configFolder / kFileName;
  std::error_code failure;
  if (App().configFolder.empty() || !std::filesystem::exists(path, failure)) return;
  const std::string cannotRead = "The settings in " + path.string() + " cannot be read: ";
  std::string reason;
  const std::optional<std::string> text = ReadWhole(path, reason);
  if (text && text->find('\0') != std::string::npos) reason = "it holds a NUL byte, as a damaged file does";
  std::optional<Json> json;
  if (text && reason.empty()) {
    try {
      json = Json::Parse(*text, kFileName);
    } catch (const ContentError& error) {
      if (std::string_view(error.what()).find(kTrailing) == std::string_view::npos)
        throw FatalError(cannotRead + error.what());
      reason = error.what();
    }
  }
  if (!json) {
    LogError(cannotRead + reason + ". The game goes on with the default settings.");
    return;
  }
  try {
    if (!json->IsObject()) throw ContentError("expected an object");
    Fields::Read(*json, *this);
    if (bundleKey != static_cast<uint8_t>(bundleKey)) throw ContentError("bundleKey must be from 0 to 255");
  } catch (const ContentError& error) {
    throw FatalError(cannotRead + error.what());
  }
}

void Settings::Describe(Fields& fields) {
  fields("contentHost", contentHost);
  fields("bundleKey", bundleKey);
  fields("videoAppId", AppID);
  fields("videoSlotId", RewardVideoSlotId);
  fields("privacyHost", privacyHost);
  fields("debugConsole", debugConsole);
  fields("development", development);
  fields("guide", guide);
}

}  // namespace tarnwick
