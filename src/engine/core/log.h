#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { WriteLog(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { WriteLog(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { WriteLog(LogLevel::Error, text); }

// Standard error gets warnings and errors, or everything when verbose. The file, if any, gets everything.
void ConfigureLog(bool verbose, const std::filesystem::path& file = {});

// Hears every line logged while it exists.
class LogTap {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogTap(Listener listener);
  ~LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;

 private:
  Listener _listener;
};

}  // namespace engine
