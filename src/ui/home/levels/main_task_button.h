#pragma once

#include "ui/framework/qb_button.h"

namespace tarnwick {

// Shows the current main task and its progress on the levels tab's button, which opens the task's popup until
// the chain is over.
void ShowMainTaskOn(QbButton& button);

}  // namespace tarnwick
