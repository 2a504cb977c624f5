/*
 * Moves a save across three separate changes: the count of purchased crew slots, the camp tutorial
 * and the new camp buildings. The buildings follow a fixed chain of steps, each with a cell, a
 * required level and a cloud that must be gone, and the walk ends at the first step that is not
 * met. Cells are cleared with the previous camp block's helpers, using a copy of its important ids
 * that grows as buildings are placed. The variant clean-up is static and holds no state, so the
 * following block can reuse it with its own keys.
 */
#include "migrations/DataMigratorBlock0_17_0to0_18_0.h"

#include <algorithm>

#include "accounts/abtests/ABTestInstanceData.h"
#include "accounts/abtests/ABTestSystem.h"
#include "accounts/abtests/IABTestService.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

constexpr char CampIsland[] = "camp_island_level";
constexpr char CampTutorial[] = "camp";
constexpr char MailBuilding[] = "mail_building_0";
// All converters placed here share this id, so a single entry in the important set protects every
// one of them.
constexpr char Converter[] = "T2_converter_4_lvl_0";

Ref<RuntimeGridObjectData> NewBuilding(const char* id, const char* typeId, int x, int y) {
    const auto building = MakeRef<RuntimeGridObjectData>();
    building->x = x;
    building->y = y;
    building->id = id;
    building->typeId = typeId;
    return building;
}

}  // namespace

const std::vector<DataMigratorBlock0_17_0to0_18_0::Placement>& DataMigratorBlock0_17_0to0_18_0::PlacementChain() {
    // The order matters, because a step that fails also blocks those after it. Levels rise from 7
    // to 76, so no later entry asks for a lower level than an earlier one.
    static const std::vector<Placement> chain = {
        {true, 5, 4, 7, "camp_cloud_1"},      {false, 9, 5, 14, "camp_cloud_7"},
        {false, 14, 8, 27, "camp_cloud_20"},  {false, 19, 6, 30, "camp_cloud_23"},
        {false, 23, 3, 34, "camp_cloud_27"},  {false, 18, 12, 38, "camp_cloud_31"},
        {false, 23, 14, 49, "camp_cloud_42"}, {false, 13, 19, 54, "camp_cloud_47"},
        {false, 22, 24, 76, "camp_cloud_69"},
    };
    return chain;
}

DataMigratorBlock0_16_2to0_17_0::IdSet DataMigratorBlock0_17_0to0_18_0::ImportantObjectIds() {
    // This has to be a copy: inserting into the shared set would change what the previous block
    // protects. The fusion building is added because that block may have placed it already.
    DataMigratorBlock0_16_2to0_17_0::IdSet ids = DataMigratorBlock0_16_2to0_17_0::ImportantObjectIds();
    ids.insert("crew_fusion_building_0");
    return ids;
}

Ref<RuntimeGridObjectData> DataMigratorBlock0_17_0to0_18_0::GetMailBoxBuilding(int x, int y) {
    return NewBuilding(MailBuilding, "mailbox", x, y);
}

Ref<RuntimeGridObjectData> DataMigratorBlock0_17_0to0_18_0::GetConverterBuilding(int x, int y) {
    return NewBuilding(Converter, "converter", x, y);
}

bool DataMigratorBlock0_17_0to0_18_0::IsInVariant(const std::vector<std::string>& variantKeys) {
    // No service, no running test or no registered test all count as not being in the variant, so
    // the clean-up is then skipped.
    const Ref<IABTestService> abTests = GameServices::AbTestService();
    if (!abTests || !abTests->IsInABTest()) {
        return false;
    }
    const Ref<ABTestInstanceData> test = abTests->GetRegisteredTest();
    return test && Lists::Contains(variantKeys, test->variantKey);
}

void DataMigratorBlock0_17_0to0_18_0::CleanUpRetiredVariant(const std::vector<std::string>& variantKeys) {
    if (!IsInVariant(variantKeys)) {
        return;
    }
    Injected<ABTestSystem>()->CleanUpVariant();
    // The cache is dropped after the variant is undone, so that maps cached under it are not used
    // again.
    Injected<TILED_DataProvider>()->ClearTileMapCache();
}

void DataMigratorBlock0_17_0to0_18_0::PreExecute() {
    CleanUpRetiredVariant({BH_11_EZ, BH_11_CONTROL});
}

void DataMigratorBlock0_17_0to0_18_0::Execute() {
    MigrateCrewSlots();
    ResetCampTutorial();
    MigrateNewBuildings();
}

// Two places are free and the total is capped at 30, so the result lies between 0 and 28: a crew
// of 7 gives 5, a crew of 1 gives 0 and a crew of 40 gives 28.
void DataMigratorBlock0_17_0to0_18_0::MigrateCrewSlots() {
    if (!databaseService->HasKey(Constants::DB_KEY_CREW_DATA)) {
        return;
    }
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    if (!crew) {
        return;
    }
    // A crew smaller than the free places bought nothing; a negative count would shrink the crew for good.
    crew->purchasedCrewSlots = std::clamp(crew->shipCrewSize - newBaseCrewCount, 0, maxCrewCount - newBaseCrewCount);
}

void DataMigratorBlock0_17_0to0_18_0::ResetCampTutorial() {
    // A tutorial that was never completed is left alone, along with any progress in it.
    if (dataProviderSystem->IsTutorialComplete(CampTutorial)) {
        dataProviderSystem->ResetTutorial(CampTutorial, /*saveToCloud=*/false);
    }
}

void DataMigratorBlock0_17_0to0_18_0::MigrateNewBuildings() {
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    if (!progression) {
        return;
    }
    DataMigratorBlock0_16_2to0_17_0::IdSet important = ImportantObjectIds();
    for (const Placement& step : PlacementChain()) {
        const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData(CampIsland);
        // At level 28 with the first three clouds gone, the mailbox and two converters are placed
        // and the walk stops at level 30. If camp_cloud_7 still stood, only the mailbox would
        // appear, whatever the level.
        if (progression->pirateLevel < step.pirateLevel || !camp ||
            DataMigratorBlock0_16_2to0_17_0::ContainsGridObject(camp->runtimeGridObjects, step.cloudId)) {
            return;
        }
        DataMigratorBlock0_16_2to0_17_0::EmptyCell(*camp, step.x, step.y, important);
        const Ref<RuntimeGridObjectData> building =
            step.mailbox ? GetMailBoxBuilding(step.x, step.y) : GetConverterBuilding(step.x, step.y);
        camp->runtimeGridObjects.insert(camp->runtimeGridObjects.begin(), building);
        dataProviderSystem->Discover(building->id);
        runtimeLevelDataService->SaveRuntimeLevelData(CampIsland, camp, /*flush=*/false);
        important.insert(building->id);
    }
}

}  // namespace brinehold
