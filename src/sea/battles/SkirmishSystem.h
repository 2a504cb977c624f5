#pragma once

#include "platform/ecs/Systems.h"
#include "sea/battles/StrongholdAnalyticsState.h"

namespace brinehold {

/// Referees skirmishes and the battles for forts and strongholds.
// TODO(sea): everything.
class SkirmishSystem : public virtual ISystem {
public:
    Ref<brinehold::StrongholdAnalyticsState> StrongholdAnalyticsState;
};

}  // namespace brinehold
