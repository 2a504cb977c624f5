#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Covers the locked parts of an island with clouds.
// TODO(island): everything.
class GridCloudSystem : public virtual ISystem {};

}  // namespace brinehold
