/*
 * Clears the variant keys that the 0.16.0 block lists, in the cloud as well, then takes three
 * interface ids off the player's enabled list.
 */
#include "migrations/DataMigratorBlock0_16_1to0_16_2.h"

#include <string>
#include <vector>

#include "data/records/save/RuntimePlayerData.h"
#include "data/store/DatabaseService.h"
#include "migrations/DataMigratorBlock0_15_0to0_16_0.h"
#include "platform/core/Lists.h"

namespace brinehold {

void DataMigratorBlock0_16_1to0_16_2::PreExecute() {
    databaseService->ClearKeys(DataMigratorBlock0_15_0to0_16_0::AbVariantKeys(), /*saveToCloud=*/true);
}

void DataMigratorBlock0_16_1to0_16_2::Execute() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player) {
        return;
    }
    for (const char* retired :
         {"currency_hud.plans", "level_hud.reputation_info", "fort_arena_win_panel.reputation_info"}) {
        // Wrapping the C string makes the comparison one of text, not of pointers.
        Lists::RemoveFirst(player->enabledUI, std::string(retired));
    }
}

}  // namespace brinehold
