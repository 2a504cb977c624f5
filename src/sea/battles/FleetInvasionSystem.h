#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "sea/battles/FleetInvasionState.h"

namespace brinehold {

class FleetService;
class PvpService;
class RuntimePlayerDataService;
struct FleetData;

/// Follows the player's place in the fleet's cycle of invasions, from the fleet as last read, and announces each
/// change. Once the present phase has run out it reads the fleet again until the server has moved on.
class FleetInvasionSystem : public IInitializeSystem, public IExecuteSystem {
public:
    static constexpr float REFRESH_FLEET_DATA_INTERVAL_SECONDS = 5.0F;

    void Initialize() override;
    void Execute() override;

    FleetInvasionState GetCurrentState() const { return fleetInvasionState; }
    FleetInvasionState GetFleetDataState(const Ref<FleetData>& fleetData) const;
    void SetState(FleetInvasionState newState);

    FleetInvasionState fleetInvasionState = FleetInvasionState::NotInFleet;
    bool executingRefresh = false;
    float refreshCountdownTime = 0;
    FleetInvasionState stateBeforeRefresh = FleetInvasionState::NotInFleet;

private:
    void Refresh();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<FleetService> fleetService;
    Injected<PvpService> pvpService;
};

}  // namespace brinehold
