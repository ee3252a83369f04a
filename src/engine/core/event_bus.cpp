/*
 * Logs the message class for which EventGroup refused a handler already registered.
 */
#include "engine/core/event_bus.h"

#include "engine/core/type_name.h"

namespace engine {

void EventGroup::WarnOfRepeat(const std::type_info& message) {
  LogWarning("the same handler already listens to " + TypeName(message));
}

}  // namespace engine
