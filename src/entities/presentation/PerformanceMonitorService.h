#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Watches the frame rate and the memory.
// TODO(entities): everything.
class PerformanceMonitorService : public virtual ISystem {};

}  // namespace brinehold
