/*
 * Saves the current level first, then gathers the keys of the records that belong together and
 * flushes them in one call. With persistence switched off it stops before the flush.
 */
#include "commands/objects/TriggerCloudSaveCommand.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Variant.h"

namespace brinehold {

void TriggerCloudSaveCommand::ExecuteBodyCommand(const CommandArguments& run) {
    // This comes before the keys are gathered, so that the flush finds the level's latest state.
    levelPersistentSystem->SavePlayerCurrentLevel(/*forceSave=*/false);
    if (!levelPersistentSystem->enablePersistence) {
        return;
    }
    const Variant* saveToCloud = run.commandData->payload.TryGet(SAVE_TO_CLOUD_PAYLOAD);
    // Without a payload entry the second argument is true. Only an entry that converts to false
    // turns it off.
    database->FlushKeys(KeysToSave(), !saveToCloud || saveToCloud->ToBool());
}

std::vector<std::string> TriggerCloudSaveCommand::KeysToSave() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    std::vector<std::string> keys = {
        RuntimeLevelDataService::KeyOf(player->currentShipLevelId),
        Constants::DB_KEY_PLAYER_DATA,
        Constants::DB_KEY_PROGRESSION_DATA,
        Constants::DB_KEY_CREW_DATA,
        Constants::DB_KEY_TRADE_FLEET_DATA,
        Constants::DB_KEY_CHAPTERS_PROGRESSION_DATA,
        Constants::DB_KEY_CHEST_MISSIONS_DATA,
        Constants::DB_KEY_CURRENCY_DATA,
        Constants::DB_KEY_SHIP_DATA,
        Constants::DB_KEY_PREMIUM_LAND_DATA,
        Constants::DB_KEY_DYNAMIC_TRADE_INDEX,
        Constants::DB_KEY_RUNTIME_CONQUEST_DATA,
    };
    if (levelPersistentSystem->CanSaveLevel(player->currentLevelId)) {
        // The ship's level is listed above without a condition, but the current level only where
        // it may be saved.
        keys.push_back(RuntimeLevelDataService::KeyOf(player->currentLevelId));
    }
    Lists::AddRange(keys, runtimeLevelDataService->TakeChangedKeys());

    // Saved without these, the records above would see their ids given out again, and their goods sold again.
    keys.emplace_back(Constants::DB_KEY_GLOBAL_UNIQUE_ID);
    // Purchase keys share a prefix instead of having fixed names, so they have to be searched for
    // among the stored entries.
    for (const auto& [key, entry] : database->GetAllPersistData()) {
        if (key.starts_with(Constants::DB_KEY_PURCHASE_PREFIX)) {
            keys.push_back(key);
        }
    }
    // A key can arrive by several routes: a player aboard the ship may have the same level as ship
    // level and current level.
    return Lists::Distinct(keys);
}

}  // namespace brinehold
