/*
 * Registers the events tab's controller with the window framework.
 */
#include "ui/home/events/activity_view.h"

namespace tarnwick {

REGISTER_WINDOW(ActivityViewController);

}  // namespace tarnwick
