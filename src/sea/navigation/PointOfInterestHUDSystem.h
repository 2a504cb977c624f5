#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Points at places that are off the screen.
// TODO(sea): everything.
class PointOfInterestHUDSystem : public virtual ISystem {};

}  // namespace brinehold
