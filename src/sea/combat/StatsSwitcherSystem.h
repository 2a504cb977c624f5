#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class FleetService;
class GameEntity;
class IGameDataProvider;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
struct ZoneObjectStatsData;

/// Walks bosses and forts through their chain of stat sets: after a set has lasted its time, or once hit points fall
/// to its threshold, the object takes the next set's speed, hit points (keeping its share of health), groups,
/// equipment, behaviour and battle flags. A set that names no next one ends the chain.
class StatsSwitcherSystem : public IExecuteSystem {
public:
    void Execute() override;

    void SwitchStats(const Ref<GameEntity>& entity, const std::string& nextStatId);

private:
    struct Multipliers {
        float weapons = 1;
        float armors = 1;
        float hp = 1;
    };

    Multipliers LevelMultipliers(const Ref<GameEntity>& entity);
    void SwitchFlags(const Ref<GameEntity>& entity, const ZoneObjectStatsData& stats);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<FleetService> fleetService;
};

}  // namespace brinehold
