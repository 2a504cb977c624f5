#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Referees skirmishes and the battles for forts and strongholds.
// TODO(sea): everything.
class SkirmishSystem : public virtual ISystem {};

}  // namespace brinehold
