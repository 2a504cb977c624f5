#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "sea/battles/FleetInvasionState.h"

namespace brinehold {

class FleetInvasionSystem;
class FleetService;
class GUIService;
class RuntimePlayerDataService;

/// Selecting the flag tower opens the player's fleet, or the search for one.
class FleetHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<GUIService> guiService;
};

/// The badge over the flag tower: a dot while the fleet's invasion waits for the player, or its reward does.
class FleetIdleHUD : public HUD_Object, public IEventListener<FleetInvasionState> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& eventId, const FleetInvasionState& state) override;

    /// Whether the state asks for the player's attention.
    bool NeedsAttention(FleetInvasionState state) const;

private:
    void UpdateBadge(FleetInvasionState state);

    Child<Node> notification{this, "notification"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<FleetService> fleetService;
};

}  // namespace brinehold
