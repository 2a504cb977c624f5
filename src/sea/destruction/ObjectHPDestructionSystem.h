#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/enums/TaskType.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "sea/combat/CombatRules.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class EntityFactory;
class GameEntity;
class HUD_Service;
class RuntimePlayerDataService;

/// Sinks whatever has run out of hit points, however that came about: it marks the object as destroyed, announces
/// "destroy_damageable_entity", counts it for analytics, lets the mode react, runs the object's destroy command and
/// plays its sinking or removes it at once. This base serves skirmishes, PvP battles and fleet invasions.
class ObjectHPDestructionSystem : public IInitializeSystem, public IExecuteSystem {
public:
    using MissionEvents = std::vector<std::pair<TaskType, std::string>>;

    void Initialize() override {}
    void Execute() override;

    /// The living objects that a battle is still to sink: neither the player's ship nor lingering area effects.
    int AliveCount() const;
    /// The tasks that sinking this ship or fort counts for.
    static MissionEvents GetMissionEvents(const Ref<GameEntity>& entity);
    /// A ship's specialties by its first weapon and first armour, each as the event of `kind` for that specialty.
    static MissionEvents SpecialtyEvents(const Ref<GameEntity>& entity, CombatRules::SpecialtyTask kind);
    static void DispatchEvents(const MissionEvents& events);

protected:
    virtual void HandleDestruction(const Ref<GameEntity>& entity);
    void Destroy(const Ref<GameEntity>& entity);
    bool IsPvpLevel();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<CommandSystem> commandSystem;
    Injected<DataProviderSystem> dataProvider;
    Injected<brinehold::HUD_Service> HUD_Service;
    Injected<EntityFactory> entityFactory;

private:
    void Count(const Ref<GameEntity>& entity);
    void Sink(const Ref<GameEntity>& entity);
};

}  // namespace brinehold
