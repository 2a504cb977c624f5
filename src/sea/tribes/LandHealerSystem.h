#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Random.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class DataBindingService;
class GridLevelObjectsLoaderSystem;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class TILED_DataProvider;
class ZoneLevelObjectsLoaderSystem;

/// Washes new land healers up now and then, once the player has found the first bloom bomb: a wreck in the sea of the
/// land-healing zone, to be salvaged, or an X in the sand of an island already visited there, to be dug up. Only a few
/// lie waiting at a time. No set of systems runs it; it is kept whole for the day one does.
class LandHealerSystem : public IExecuteSystem,
                         public ITearDownSystem,
                         public IInitializeSystem,
                         public IEventListener<std::string> {
public:
    void Execute() override;
    void TearDown() override;
    void Initialize() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    /// The chance that a healer washes up as a wreck at sea while the player is away from that sea.
    static constexpr float WreckChance = 0.6f;
    /// How soon to look again when no island could take a healer.
    static constexpr float RetrySeconds = 1;

    /// Swaps each element with one chosen at random at or after it.
    template <class T>
    static void Shuffle(std::vector<T>& list);

private:
    void CountDown();
    bool IsShipUpgrading();
    void SpawnHealer();
    bool TrySpawnWreck();
    bool TrySpawnOnIsland();
    std::vector<std::string> ShuffledUnlockedLayers();
    std::optional<Vector2> FreeWreckCell(const std::string& layer);
    bool IsAwayFromZone();
    void Spawned();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<GridLevelObjectsLoaderSystem> gridLevelObjectsLoaderSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<DataBindingService> dataBindingService;
};

template <class T>
void LandHealerSystem::Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) {
        std::swap(list.at(index), list.at(Random::Range(index, count)));
    }
}

}  // namespace brinehold
