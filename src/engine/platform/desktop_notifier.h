#pragma once

#include <memory>
#include <string>

#include "engine/platform/notification_center.h"

namespace engine {

// Speaks to the desktop's notification service. Where there is none, each notification is only a warning in
// the log.
std::unique_ptr<Notifier> MakeDesktopNotifier(const std::string& applicationName);

}  // namespace engine
