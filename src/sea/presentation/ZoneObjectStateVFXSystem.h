#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Makes damaged ships smoke.
// TODO(sea): everything.
class ZoneObjectStateVFXSystem : public virtual ISystem {};

}  // namespace brinehold
