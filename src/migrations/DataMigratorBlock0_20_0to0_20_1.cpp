/*
 * Mails one building to players of level 10 and up whose camp shows no trace of it, then has the
 * ship strength updated if ship data is stored. The update runs whichever way the mail step ends.
 */
#include "migrations/DataMigratorBlock0_20_0to0_20_1.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

constexpr char WheelMaker[] = "T1_converter_0_lvl_0";

}  // namespace

bool DataMigratorBlock0_20_0to0_20_1::ContainsDeadLandObject(
    const std::vector<Ref<RuntimeGridObjectData>>& runtimeGridObjects, const std::string& objectId) {
    return Lists::Any(runtimeGridObjects, [&](const auto& object) {
        // The test for an empty field matters when objectId is empty: without it, objects that
        // bury nothing would match.
        return object && !object->deadLandContainedGridObject.empty() &&
               object->deadLandContainedGridObject == objectId;
    });
}

void DataMigratorBlock0_20_0to0_20_1::Execute() {
    MigrateWheelMakerBuilding();
    if (databaseService->HasKey(Constants::DB_KEY_SHIP_DATA)) {
        runtimeShipDataService->UpdateShipStrength();
    }
}

void DataMigratorBlock0_20_0to0_20_1::MigrateWheelMakerBuilding() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    if (!progression || progression->pirateLevel < 10) {
        return;
    }
    const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData("camp_island_level");
    if (!camp) {
        return;
    }
    const auto& objects = camp->runtimeGridObjects;
    // Any one of three signs stops the letter: the area is still clouded, the building stands, or
    // it is buried. The last needs its own search because a buried id is held in a separate field
    // of the object that covers it.
    if (DataMigratorBlock0_16_2to0_17_0::ContainsGridObject(objects, "camp_cloud_4") ||
        DataMigratorBlock0_16_2to0_17_0::ContainsGridObject(objects, WheelMaker) ||
        ContainsDeadLandObject(objects, WheelMaker)) {
        return;
    }
    mailBoxSystem->SendMessage("wheelMakerMigratorReward", {});
}

}  // namespace brinehold
