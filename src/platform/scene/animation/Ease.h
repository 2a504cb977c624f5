#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The pace of an animation. `Step` holds the start until the very end.
NAMED_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
           InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
           InOutBounce);

/// The progress at the time `t` in 0..1. It is exactly 0 and 1 at the ends and may overshoot between them.
float Eased(Ease ease, float t);

}  // namespace brinehold
