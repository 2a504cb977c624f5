/*
 * Sends one letter to players who are far enough along and whose camp has lost a certain cloud,
 * then has the ship strength updated if ship data is stored. The two steps are independent:
 * leaving the mail step early does not skip the update.
 */
#include "migrations/DataMigratorBlock0_19_1to0_20_0.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"

namespace brinehold {

void DataMigratorBlock0_19_1to0_20_0::Execute() {
    MigrateFleetBuilding();
    if (databaseService->HasKey(Constants::DB_KEY_SHIP_DATA)) {
        runtimeShipDataService->UpdateShipStrength();
    }
}

void DataMigratorBlock0_19_1to0_20_0::MigrateFleetBuilding() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    // Level 10 already qualifies; level 9 stops here.
    if (!progression || progression->pirateLevel < 10) {
        return;
    }
    const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData("camp_island_level");
    // Without a camp record there is no proof of a cleared area, so no letter goes out.
    if (!camp || DataMigratorBlock0_16_2to0_17_0::ContainsGridObject(camp->runtimeGridObjects, "camp_cloud_3")) {
        return;
    }
    mailBoxSystem->SendMessage("fleetBuildingMessage", {});
}

}  // namespace brinehold
