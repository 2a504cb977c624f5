#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class SceneSystem;
struct AIConfigData;
struct AIShipComponent;

/// The mind of one kind of computer-steered ship. Each frame it runs a two-state machine for every ship of its kind,
/// roaming near the spawn point or fighting a target, and ends by writing the heading and the drive that the mover
/// obeys. Thinkers never shoot: the guns fire by themselves, and being hit or firing puts a ship into the fight.
class AIShipThinker : public AwakeStateSystem, public IExecuteSystem {
public:
    void Execute() override;

protected:
    void Awake() override;
    virtual void UpdateDeltaTimes(AIShipComponent& ai);
    virtual void UpdateState(const Ref<GameEntity>& /*ship*/, AIShipComponent& /*ai*/) {}
    virtual void UpdateRoamingState(const Ref<GameEntity>& ship, AIShipComponent& ai);
    virtual void UpdateFightState(const Ref<GameEntity>& ship, AIShipComponent& ai) = 0;
    /// The offset reversed when the way there runs into an island or a wall.
    virtual Vector3 CheckCollisionForTargetPos(const Ref<GameEntity>& ship, Vector3 offset);
    virtual Matcher GetMatcher() const = 0;
    virtual std::string GetAiTypeId(const Ref<GameEntity>& ship) const;

    void SetTargetDirection(const Ref<GameEntity>& ship, AIShipComponent& ai);
    const AIConfigData& Config() const { return *aiConfigData; }

    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Ref<AIConfigData> aiConfigData;
    LayerMask layerMask;

private:
    std::set<std::string> reportedTypes;
    /// The islands and walls, picked out once a frame: a fighting ship looks for them every frame, and asking the
    /// physics each time would look at every ship and shot of the battle.
    std::optional<ColliderSet> obstacles;
};

}  // namespace brinehold
