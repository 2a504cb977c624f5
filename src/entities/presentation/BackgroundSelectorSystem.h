/*
 * Declares a system that joins in setup and teardown and also listens for string events that carry
 * a level id, using the map and game data providers and holding a handle to the current background
 * node between calls.
 */
#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Handle.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class Node;
class TILED_DataProvider;

/// Shows the background of each level as it loads.
class BackgroundSelectorSystem : public IInitializeSystem, public ITearDownSystem, public IEventListener<std::string> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

private:
    Vector3 CenterOfZone(const std::string& levelId) const;

    Injected<DataProviderSystem> dataProvider;
    Injected<TILED_DataProvider> mapProvider;
    Handle<Node> currentBackground;
};

}  // namespace brinehold
