#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Drops references to effects that have been destroyed.
// TODO(island): everything.
class VFXReferencesCleanerSystem : public virtual ISystem {};

}  // namespace brinehold
