/*
 * Declares the ship reminder as a HUD that listens to two kinds of event: strings for ship updates
 * and entities for drags and order use. Its plain fields form a small timer that CheckEnableState
 * starts and UpdateHUD advances.
 */
#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class OrderListSystem;
class RuntimeProgressionDataService;
class SceneSystem;

/// Reminds a new player now and then that the ship's order wants this object.
class UseResourceForShipHUD : public HUD_Object,
                              public IEventListener<std::string>,
                              public IEventListener<Ref<GameEntity>> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    // Neither argument matters: whatever the string event says, the conditions are checked afresh.
    void Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) override { CheckEnableState(); }
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

private:
    void CheckEnableState();
    void Reset();
    Ref<GameEntity> GetPlayerShip();

    Child<Node> hintContainer{this, "hintContainer"};
    /// Both are "min max".
    Setting<Vector2> activationShipLevelRange{this, "activationShipLevelRange"};
    Setting<Vector2> activationTimeRange{this, "activationTimeRange"};
    Setting<float> activeTime{this, "activeTime"};
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<SceneSystem> sceneSystem;
    Injected<OrderListSystem> orderListSystem;

    // A cache for GetPlayerShip, cleared by CleanUp; read the ship through that method, since this
    // one may be out of date.
    Ref<GameEntity> playerShip;
    bool enable = false;
    bool isValidLevel = false;
    // Seconds left before the hint appears; 0 or less lets CheckEnableState draw a new wait.
    float delay = 0;
    // Seconds the hint has been up, compared with `activeTime`.
    float currentActiveTime = 0;
};

}  // namespace brinehold
