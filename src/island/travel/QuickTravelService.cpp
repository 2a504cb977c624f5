/*
 * Carries out quick travel in three steps: settle the fare, set the zone, then load either the
 * island itself or the zone around it. The loading works through callbacks, so these methods can
 * return before the player has arrived, and whatever needs the new level belongs in `onLoadLevel`.
 */
#include "island/travel/QuickTravelService.h"

#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/travel/MoveObjectService.h"
#include "island/travel/QuickTravelCostValidatorService.h"

namespace brinehold {

void QuickTravelService::TravelToObject(const std::string& objectId, bool loadIsland,
                                        const std::string& zoneLevelIdOverride, bool forceFreeCost) {
    // Read before any override is applied, so this zone supplies the level details and the id that
    // the fare is booked to. The ship is placed only after the load, in the zone that is current
    // by then.
    const std::string zoneId = runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    TravelToObject(gameDataProvider->GetLevelDetails(zoneId), zoneId, loadIsland, zoneLevelIdOverride, forceFreeCost,
                   [this, objectId] { moveObjectService->MovePlayerToObject(objectId); });
}

void QuickTravelService::TravelToObject(const Ref<LevelDetailsData>& levelDetails, const std::string& costSpentTrackId,
                                        bool loadIsland, const std::string& zoneLevelIdOverride, bool forceFreeCost,
                                        Action<> onLoadLevel) {
    // A forced free trip skips the validator altogether, so no gold is spent and no panel appears.
    // Otherwise the fare is taken here, before loading begins.
    if (forceFreeCost || costValidator->CanQuickTravel(levelDetails, costSpentTrackId)) {
        LoadLevel(levelDetails, loadIsland, zoneLevelIdOverride, onLoadLevel);
    }
}

void QuickTravelService::LoadLevel(const Ref<LevelDetailsData>& levelDetails, bool loadIsland,
                                   const std::string& zoneLevelIdOverride, Action<> onLoadLevel) {
    const std::string levelId = levelDetails->id;
    if (!zoneLevelIdOverride.empty()) {
        // This has to come before the loading, because SetSailFrom asks for the current zone only
        // when its delayed call runs.
        runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId = zoneLevelIdOverride;
    }
    if (loadIsland) {
        levelLoader->LoadLevelWithLoadingScreen(levelId, true, onLoadLevel);
    } else {
        levelLoader->DisplayLoadingScreen([this, levelId, onLoadLevel] { SetSailFrom(levelId, onLoadLevel); });
    }
}

void QuickTravelService::SetSailFrom(const std::string& levelId, Action<> onLoadLevel) {
    constexpr float PauseSeconds = 0.1f;
    // The level being left is unloaded before the record names another one as current.
    levelLoader->UnloadAndSaveLevel(true);
    // The zone takes the current level for the one that the ship comes from.
    runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId = levelId;
    // The pause keeps unloading and loading out of the same call. `onLoadLevel` waits inside it,
    // since moving the ship any earlier would come before the zone is loaded.
    GameUtils::DelayedCall(this, PauseSeconds, [this, onLoadLevel] {
        levelLoader->LoadLevel(gameDataProvider->ZoneDataProvider().CurrentZoneId());
        Invoke(onLoadLevel);
    });
}

}  // namespace brinehold
