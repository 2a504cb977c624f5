#pragma once

#include <string>

#include "entities/views/ViewSceneComponent.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GameEntity;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class TimeService;
struct OffGridObjectData;
struct RuntimeShipComponentData;

/// Fits the sails, the bowsprit and the other parts to the pivots of the ship's view.
class ShipPartObjectLoader {
public:
    /// The parts that the ship's record lists, and the humblest of its kind at every other pivot.
    void SpawnShipParts();
    /// None when there is no such part.
    Ref<GameEntity> SpawnShipPart(const std::string& typeId, int level, Vector3 position);
    /// Moves the best part of each kind onto its pivot. Removing the others is up to the caller.
    void RefreshShipParts(const Ref<GameEntity>& ship);

    void CreateNewShipPart(const ViewSceneComponent::TransformMap& transformMap);
    /// Restores the progress of the part's upgrade, which was saved `elapseTime` seconds ago.
    static void OverrideOrder(const Ref<GameEntity>& partEntity, const Ref<RuntimeShipComponentData>& shipComponentData,
                              double elapseTime);

private:
    Ref<GameEntity> CreatePart(const Ref<OffGridObjectData>& data, Vector3 position);
    double SecondsSinceShipSave();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<SceneSystem> sceneSystem;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
