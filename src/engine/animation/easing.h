#pragma once

#include "engine/core/enum_names.h"

namespace engine {

// How a movement is paced. In starts slowly, Out ends slowly; Step stays put until the very end.
// clang-format off
enum class Easing {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce
};
// clang-format on
ENUM_NAMES(Easing, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

// How far along a movement is after a fraction of its time: exactly 0 at the start and 1 at the end.
float Eased(Easing easing, float fraction);

}  // namespace engine
