#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;

/// Dead land is a tile of an island that shows, greyed, the object that comes back once the land is healed. That view
/// is borrowed from its pool and parked under the tile; this gives it back when the tile heals or the level goes.
class DeadLandSystem : public ITearDownSystem {
public:
    void TearDown() override;

    void DetachContainedObject(const Ref<GameEntity>& deadLandEntity);
    void DetachAllContainedObject();

private:
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
