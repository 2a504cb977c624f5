/*
 * Puts an object on an island by one of two routes: a nested grid spawn when the target is the
 * player's current level, or the loader's record of the island when it is not. The body works out
 * the target id and compares it to choose the route. Both routes return a bool, which becomes the
 * closing report.
 */
#include "commands/spawning/SpawnInIslandCommand.h"

#include <vector>

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "platform/core/Variant.h"

namespace brinehold {

void SpawnInIslandCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const CommandData& record = *run.commandData;
    // Nothing to place counts as success, so whoever waits for a report still gets one.
    if (record.output.empty()) {
        run.Report(true);
        return;
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Variant* location = record.payload.TryGet(Constants::COMMAND_ISLAND_LOCATION_PAYLOAD_KEY);
    // A location in the payload wins over the player's current island.
    const std::string levelId = location ? location->ToString() : player->currentIslandLevelId;
    run.Report(levelId == player->currentLevelId ? SpawnOnLoadedIsland(run) : AddToSavedIsland(record, levelId));
}

bool SpawnInIslandCommand::SpawnOnLoadedIsland(const CommandArguments& run) {
    bool completed = false;
    // Each nested report goes on to the caller at once, and the latest result is kept for the
    // closing report. It stays false if none comes before RunNested returns.
    const auto passOn = [&](const CommandCallback& report) {
        completed = report.completed;
        run.Report(report.completed, report.spawned);
    };
    RunNested(*CommandRecords::SpawnOnGrid(run.commandData->output), run.With(passOn));
    return completed;
}

bool SpawnInIslandCommand::AddToSavedIsland(const CommandData& record, const std::string& levelId) {
    // A full island gives up only objects of the listed resource types. Whether one was removed is
    // not looked at: AddObjectInIsland alone decides the result.
    if (!gridLevelObjectsLoaderSystem->HasIslandFreeSpace(levelId)) {
        const std::vector<std::string> expendable = {
            Constants::WOOD_RESOURCE_TYPE_ID,      Constants::ROPE_RESOURCE_TYPE_ID,
            Constants::CLOTH_RESOURCE_TYPE_ID,     Constants::IRON_RESOURCE_TYPE_ID,
            Constants::WOOD_RAW_RESOURCE_TYPE_ID,  Constants::WOOD_RAW_HARVESTED_RESOURCE_TYPE_ID,
            Constants::ROPE_RAW_RESOURCE_TYPE_ID,  Constants::ROPE_RAW_HARVESTED_RESOURCE_TYPE_ID,
            Constants::CLOTH_RAW_RESOURCE_TYPE_ID, Constants::CLOTH_RAW_HARVESTED_RESOURCE_TYPE_ID,
            Constants::IRON_RAW_RESOURCE_TYPE_ID,  Constants::IRON_RAW_HARVESTED_RESOURCE_TYPE_ID};
        gridLevelObjectsLoaderSystem->RemoveObjectOfType(levelId, expendable, 1);
    }
    return gridLevelObjectsLoaderSystem->AddObjectInIsland(record.output, record.level, levelId);
}

}  // namespace brinehold
