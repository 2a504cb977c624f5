#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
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

private:
    void BuildLines();

    Injected<DataProviderSystem> dataProviderSystem;
    std::vector<Handle<Node>> lineConnectors;
};

}  // namespace brinehold
