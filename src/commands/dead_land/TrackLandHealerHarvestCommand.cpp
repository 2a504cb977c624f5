/*
 * Lowers the player's count of available land healers when the trigger is a land healer spawner or
 * a shipwreck, and reports the use to analytics for the spawner alone; other triggers, or none,
 * change nothing.
 */
#include "commands/dead_land/TrackLandHealerHarvestCommand.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"

namespace brinehold {

void TrackLandHealerHarvestCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const std::string type = run.trigger && run.trigger->hasObjectData() ? run.trigger->typeId() : "";
    const bool isDigSite = type == Constants::OBJECT_TYPE_LAND_HEALER_SPAWNER;
    if (!isDigSite && type != Constants::ZONE_OBJECT_SHIPWRECK_TYPE) {
        return;
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // A count already at zero stays there; from 3, a record whose count is 1 leaves 2.
    if (player->availableLandHealers > 0) {
        player->availableLandHealers -= run.commandData->count;
    }
    if (isDigSite) {
        AnalyticTracker::TrackUse(run.trigger->objectId(), player->currentLevelId, {});
    }
}

}  // namespace brinehold
