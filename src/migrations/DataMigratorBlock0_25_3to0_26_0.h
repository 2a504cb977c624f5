#pragma once

#include <string>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeLevelDataService;

/// The chest-mission trial has ended, and with the new islands many old objects, sea foes and inventory kinds were
/// retired. This block ends the trial for those still in it, takes the retired things out of the save, and starts the
/// conquest of the sea over with an empty record.
class DataMigratorBlock0_25_3to0_26_0 : public DataMigratorBlock {
public:
    static constexpr char CHEST_MISSION_VARIANT_KEY[] = "bh-17-chestmission";
    static constexpr char CHEST_MISSION_CONTROL_KEY[] = "bh-17-ct";

    DataMigratorBlock0_25_3to0_26_0();

    /// The retired grid objects, in their fixed order.
    static std::vector<std::string> RemovedGridObjectIds();

    void PreExecute() override;
    void Execute() override;

private:
    void MigrateRemovedGridObjects();
    void PruneDeprecatedZoneObjectsInAllZones();
    void PruneSavedRuntimeZoneObjectData(const std::string& zoneLevelId);
    void SetDefaultConquestData();

    std::vector<std::string> removedGridObjectTypeIds;
    std::vector<std::string> deprecatedZoneObjects;
    std::vector<std::string> removedGridObjectIds;

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
