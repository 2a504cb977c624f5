#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class SceneSystem;

/// The player's ship sails in a clearing of her own through the fog over waters not yet opened: within
/// `fogSailCircleRadius` of her the fog thins away, so that she and whatever comes near her stay in sight. A captain
/// who strayed into the fog saw a white sea, no ship of her own and an attacker that nobody could find.
class FogClearingSystem : public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    void TearDown() override;

private:
    Injected<SceneSystem> sceneSystem;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
