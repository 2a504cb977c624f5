/*
 * Builds the lines of an upgrade from the part's row at the level being reached. That row only
 * decides which statistics get a line; each line works out its own figures from the ship or crew
 * record.
 */
#include "data/ship/ShipPartUpgradeService.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/UpgradeStatInfo.h"

namespace brinehold {

std::vector<Ref<UpgradeStatInfo>> ShipPartUpgradeService::GetShipPartUpgrades(const std::string& typeId, int level) {
    const Ref<OffGridObjectData> row = dataProvider->GetOffGridObject(typeId, level);
    if (!row) {
        return {};
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    std::vector<Ref<UpgradeStatInfo>> lines;
    // Tests the row's whole bonus, not the gain: a bonus equal to that of the level below still
    // gets a line, with 0 added.
    if (row->addedBaseHP != 0) {
        lines.push_back(MakeRef<HpUpgradeStatInfo>(*dataProvider, *ship, typeId, level));
    }
    if (row->addedBaseSpeed != 0) {
        lines.push_back(MakeRef<SpeedUpgradeStatInfo>(*dataProvider, *ship, typeId, level));
    }
    if (row->addedCrewSize != 0) {
        lines.push_back(
            MakeRef<CrewUpgradeStatInfo>(*dataProvider, *crew, *dataProvider->GetGameConfig(), typeId, level));
    }
    return lines;
}

}  // namespace brinehold
