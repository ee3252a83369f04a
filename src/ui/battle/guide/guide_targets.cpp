#include "ui/battle/guide/guide_targets.h"

namespace tarnwick::guide_targets {

// TODO(join): guide joins these to the top bar, the preparation screen and the levels tab as they land.
ObjectHandle CouponCounter() { return {}; }
ObjectHandle AdGridButton() { return {}; }
ObjectHandle AdRefreshButton() { return {}; }
ObjectHandle MainTaskButton() { return {}; }
ObjectHandle ReadyStartButton() { return {}; }

}  // namespace tarnwick::guide_targets
