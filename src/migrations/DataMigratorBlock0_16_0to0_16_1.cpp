/*
 * Resets the tribe fields on the stored player record, then fetches the record by its key and
 * stages it with the database service.
 */
#include "migrations/DataMigratorBlock0_16_0to0_16_1.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

void DataMigratorBlock0_16_0to0_16_1::Execute() {
    ClearTribesPlayerData();
}

void DataMigratorBlock0_16_0to0_16_1::ClearTribesPlayerData() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    // Returning here also skips the staging below, so a save without a player record gets none
    // staged.
    if (!player) {
        return;
    }
    player->activeTribes = {};
    player->previousTribes = {};
    player->tribesTargetedIslands = {};
    player->tribesSpawnRemainingTime = 0;
    player->tribeInvasionAttemptsRefillRemainingTime = 0;
    player->tribeInvasionAttempts = 0;
    player->tribesConvoyInvasionTutorialsPendingTriggerData = {};
    player->showTribeConvoyInvasionNotificationIcon = false;
    // Staged even when nothing changed, so that the record stays among those every flush writes.
    databaseService->SetRuntimePersistData(Constants::DB_KEY_PLAYER_DATA,
                                           databaseService->Get<Ref<RuntimePlayerData>>(Constants::DB_KEY_PLAYER_DATA));
}

}  // namespace brinehold
