#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DatabaseService;
class DataProviderSystem;
class GridService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class TutorialService;

/// Sends pedlars to the first row of the home island, in turn and with a pause between them. One may come when the
/// player arrives or the game starts, but never in the middle of a stay.
class DynamicTradeSpawnerSystem : public IInitializeSystem, public ITearDownSystem, public virtual LifetimeOwner {
public:
    void Initialize() override;
    void TearDown() override;

    void TryInstantiateDynamicTrader();
    bool CanInstantiateDynamicTrader();
    /// The first trader of the rotation, from `tradeIndex` on and round again, who is not here. -1 when all are.
    int SelectValidTraderIndex(int tradeIndex, std::string& traderId);
    bool IsTraderOnGrid(const std::string& traderId);

private:
    void BackgroundCalculatorSessionStarted();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
    Injected<DatabaseService> database;
    Injected<GridService> gridService;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
