/*
 * Sends log lines to standard error, an optional file and the registered listeners. One
 * process-wide object, built on first use, holds the logger and the listeners. Reconfiguring
 * replaces the logger, and with it any earlier file, but leaves the listeners in place.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace engine {
namespace {

spdlog::logger ConsoleLogger(bool verbose) {
  auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  // The level is set on this sink rather than on the logger, so a file sink added later still
  // receives info lines.
  console->set_level(verbose ? spdlog::level::info : spdlog::level::warn);
  console->set_pattern("%l: %v");
  spdlog::logger logger("game", console);
  logger.flush_on(spdlog::level::warn);
  return logger;
}

// The log belongs to the process rather than to a run, so that starting and ending one can be logged too.
struct ProcessLog {
  spdlog::logger logger = ConsoleLogger(false);
  std::vector<const LogTap::Listener*> taps;
};

ProcessLog& TheLog() {
  static ProcessLog log;
  return log;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  TheLog().logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
  for (const auto* tap : TheLog().taps) (*tap)(level, text);
}

void ConfigureLog(bool verbose, const std::filesystem::path& file) {
  TheLog().logger = ConsoleLogger(verbose);
  if (file.empty()) return;
  try {
    constexpr bool kTruncate = true;
    TheLog().logger.sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, kTruncate));
  } catch (const spdlog::spdlog_ex& error) {
    // The new console logger is already in place, so a file that cannot be opened costs a warning
    // and the run goes on without it.
    LogWarning(error.what());
  }
}

// The list keeps the address of the member, so the destructor has to take it out again.
LogTap::LogTap(Listener listener) : _listener(std::move(listener)) { TheLog().taps.push_back(&_listener); }

LogTap::~LogTap() { std::erase(TheLog().taps, &_listener); }

}  // namespace engine
