#pragma once

#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class GridService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TILED_DataProvider;
class TutorialService;
struct TiledLevelData;

/// Lifts the clouds that hide parts of an island, a group at a time, and spawns what the map holds beneath them.
class GridCloudSystem : public IInitializeSystem {
public:
    void Initialize() override {}

    /// `levelId` names the map that the clouds came from; empty for the current level's. `forced` waives the pirate
    /// level.
    void TryUnlockCloud(const std::string& groupTag, const std::string& levelId, bool forced);
    /// The first coordinate selects the map's entry and the second the cell; they differ on an added grid.
    void SpawnObjectsUnderTheClouds(IntVector2 TILEDCoordinate, IntVector2 globalCoordinate, const std::string& levelId,
                                    const Ref<TiledLevelData>& tiledLevelLevelData);
    void OnPremiumLandPurchaseCompleted(const std::string& objectId);

private:
    std::vector<Ref<GameEntity>> UnlockableClouds(const std::string& groupTag, bool forced);
    void Lift(const Ref<GameEntity>& cloud);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    Injected<GridService> gridService;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
