#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class TILED_DataProvider;

/// Puts the player's ship where a zone's map has a given object.
class MoveObjectService {
public:
    /// An empty zone id means the current zone. An object outside the unlocked areas counts as lying at the origin.
    Vector3 CalculateObjectPosition(const std::string& objectId, const std::string& objectZoneLevelId = {});
    void MovePlayerToObject(const std::string& objectId);

private:
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
