#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "data/versions/MigratorTiledData.h"
#include "platform/core/OrderedMap.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeLevelDataService;
class TILED_DataProvider;

/// The islands were laid out anew with furnaces, workshops, bakeries, resource nodes and island resource generators.
/// A player who has already cleared the fog over such a cell gets the new object there, and a letter with whatever
/// stood in its way; where the fog still lies, the new layout shows the object once it lifts. Saved times also move
/// from the device's clock to UTC.
class DataMigratorBlock0_24_2to0_25_0 : public DataMigratorBlock {
public:
    /// Pirate level to island level id to the level of the island's resource generator.
    using IRGLevels = std::map<int, OrderedMap<std::string, int>>;

    DataMigratorBlock0_24_2to0_25_0();

    static MigratorTiledData GetMigratorFurnaceTiledData();
    static MigratorTiledData GetMigratorWorkshopTiledData();
    static MigratorTiledData GetMigratorBakeryTiledData();
    static MigratorTiledData GetWoodResourceNodesMigratorTiledData();
    static MigratorTiledData GetIronResourceNodesMigratorTiledData();
    static MigratorTiledData GetClothResourceNodesMigratorTiledData();
    /// The object ids are bases that get the generator's level as a suffix.
    static MigratorTiledData GetMigratorResourceGeneratorTiledData();
    static IRGLevels GetIRGMigratorData();

    static int GetIRGLevelFromPirateLevel(int pirateLevel, const std::string& islandLevelId, const IRGLevels& data);
    static std::string GetNodeIDFromLevel(int level, const std::string& baseId);
    static bool ContainsGridObject(const std::vector<Ref<RuntimeGridObjectData>>& gridObjects,
                                   const std::string& objectId);

    void Execute() override;

private:
    void MigrateDateTime();
    void MigrateIslandClouds();
    void SpawnIslandClouds(const std::string& levelId, const std::string& cloudId, MigrationUtils::MailPart& mail);
    void MigrateResources(const MigratorTiledData& table, const std::string& mailTemplate);
    void MigrateIRGNodes();
    /// The cells that the level's map has ground on.
    std::vector<IntVector2> OnTheMap(const std::string& levelId, const std::vector<IntVector2>& cells);

    /// Important objects of one cell move aside instead of going to the mailbox.
    std::vector<std::string> itemsToIgnore;
    /// Rocks and dig spots in the way are simply cleared.
    std::vector<std::string> itemsToReplace;

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TILED_DataProvider> tiledDataProvider;
};

}  // namespace brinehold
