#pragma once

#include <cstdint>

#include "platform/widgets/Text.h"
#include "sea_ui/markers/BattleMarkerHUD.h"

namespace brinehold {

class FleetInvasionSystem;
class FleetService;

/// The marker over the gate of the fleet's invasion: how long the invasion lasts, and the button that joins it while it
/// is on. Lingering beside the gate with it on the left joins too.
class FleetInvasionZoneHUD : public BattleMarkerHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void Enter() override { EnterFleetInvasion(); }
    void EnterFleetInvasion();

    Child<Text> timerText{this, "timerText"};

    std::int64_t invasionResetTime = 0;

private:
    bool InvasionOn() const;

    Injected<FleetService> fleetService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
};

}  // namespace brinehold
