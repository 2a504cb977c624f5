#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class Node;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;

/// The dotted route across a sea zone: a line from each island, the camp and each stronghold to the next one in the
/// order of their levels, so the player sees where to sail next. A line is drawn only between places whose names the
/// screen shows, those the player has been to: one to a place that nothing names ran off the screen towards nothing.
class IslandLineConnectorSystem : public IInitializeSystem, public ITearDownSystem {
public:
    void Initialize() override { BuildLines(); }
    void TearDown() override { DisableAllLineConnectors(); }

    /// After an area opens and new islands appear.
    void RebuildLines();
    void DisableAllLineConnectors();

    const std::vector<Handle<Node>>& LineConnectors() const { return lineConnectors; }

private:
    void BuildLines();
    /// An island or the camp once visited, a stronghold once fought: what the chart and the sea show by its name.
    bool IsNamed(const GameEntity& stop);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<RuntimePlayerDataService> playerService;
    std::vector<Handle<Node>> lineConnectors;
};

}  // namespace brinehold
