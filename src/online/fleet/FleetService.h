#pragma once

#include "online/fleet/FleetData.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// The player's fleet on the game server.
// TODO(online): everything.
class FleetService : public virtual ISystem {
public:
    Task<> InitializeProfile(Action<> success, Action<> /*failure*/) {
        Invoke(success);
        co_return;
    }

    Ref<FleetData> currentFleetData;
};

}  // namespace brinehold
