/*
 * Puts the level's prefix before the text and hands it to the engine's log; the pattern overloads
 * end here too.
 */
#include "framework/log.h"

namespace tarnwick {

void Log::Info(const FormatArg& content) { LogInfo(std::string(INFOPREFIX) + content.ToString()); }

void Log::Warning(const FormatArg& content) { LogWarning(std::string(WARNINGPREFIX) + content.ToString()); }

void Log::Error(const FormatArg& content) { LogError(std::string(ERROPREFIX) + content.ToString()); }

}  // namespace tarnwick
