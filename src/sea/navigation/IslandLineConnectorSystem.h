#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class Node;

/// The dotted route across a sea zone: a line from each island, the camp and each stronghold to the next one in the
/// order of their levels, so the player sees where to sail next.
class IslandLineConnectorSystem : public IInitializeSystem, public ITearDownSystem {
public:
    void Initialize() override { BuildLines(); }
    void TearDown() override { DisableAllLineConnectors(); }

    /// After an area opens and new islands appear.
    void RebuildLines();
    void DisableAllLineConnectors();

    const std::vector<Handle<Node>>& LineConnectors() const { return lineConnectors; }

    /// A stretch of the route: from a stop to the next one on.
    struct Route {
        Ref<GameEntity> from;
        Ref<GameEntity> to;
    };
    /// The stretches drawn, in the order of the line connectors.
    const std::vector<Route>& Routes() const { return routes; }

private:
    void BuildLines();

    Injected<DataProviderSystem> dataProviderSystem;
    std::vector<Handle<Node>> lineConnectors;
    std::vector<Route> routes;
};

}  // namespace brinehold
