#include "migrations/DataMigratorBlock0_16_0to0_16_1.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

Ref<RuntimePlayerData> DataMigratorBlock0_16_0to0_16_1::runtimePlayerData() {
    return runtimePlayerDataService->GetRuntimePlayerData();
}

void DataMigratorBlock0_16_0to0_16_1::Execute() {
    if (!databaseService->HasKey(Constants::DB_KEY_PLAYER_DATA)) {
        return;
    }
    ClearTribesPlayerData();
}

void DataMigratorBlock0_16_0to0_16_1::ClearTribesPlayerData() {
    const Ref<RuntimePlayerData> player = runtimePlayerData();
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
