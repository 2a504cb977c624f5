#pragma once

#include "app/base/gestures/GestureService.h"

namespace brinehold {

/// Recognises gestures on islands.
class LevelGestureService : public GestureService {};

}  // namespace brinehold
