/*
 * Turns an object's cell on a zone's map into a world position and puts the player's ship there,
 * both in the saved record and on the ship in the scene.
 */
#include "island/travel/MoveObjectService.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"
#include "island/maps/TILED_DataProvider.h"

namespace brinehold {

Vector3 MoveObjectService::CalculateObjectPosition(const std::string& objectId, const std::string& objectZoneLevelId) {
    const std::string zoneId = objectZoneLevelId.empty()
                                   ? runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId
                                   : objectZoneLevelId;
    const auto layers = runtimeProgressionDataService->GetRuntimeProgressionData()->zoneAreasUnlocked.GetOr(zoneId);
    // Only the layers unlocked for this zone are searched, so the same object can be found or not
    // as the player progresses.
    const std::optional<IntVector2> cell = tiledDataProvider->TILED_GetObjectPositionInLayers(zoneId, objectId, layers);
    if (!cell) {
        return {};
    }
    const GridSettings grid = dataProvider->GetGameConfig()->cartGridSettings;
    // Rows of the map count downwards while z grows upwards, hence the minus. With a start of 10
    // and a spacing of 2 on both axes, cell (3, 4) lies at x = 16 and z = 2.
    return {grid.startPos.x + grid.cellSpacing.x * static_cast<float>(cell->x), 0,
            grid.startPos.y - grid.cellSpacing.y * static_cast<float>(cell->y)};
}

void MoveObjectService::MovePlayerToObject(const std::string& objectId) {
    const Vector3 position = CalculateObjectPosition(objectId);
    const Ref<RuntimeShipData> record = runtimeShipDataService->GetRuntimeShipData();
    record->CurrentPosition = position;
    // The record is written first and holds the new position even when no ship is in the scene.
    // The heading is kept from the record.
    if (const Ref<GameEntity> ship = sceneSystem->GetPlayerShip()) {
        ship->SetPosition(position);
        ship->SetRotation(Quaternion::Euler(0, record->CurrentRotation, 0));
    }
}

}  // namespace brinehold
