#pragma once

#include "app/base/gestures/GestureService.h"

namespace brinehold {

/// Recognises gestures at sea.
class ZoneGestureService : public GestureService {};

}  // namespace brinehold
