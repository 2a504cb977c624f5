#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "data/versions/DataMigratorBlock.h"
#include "data/versions/MigrationUtils.h"
#include "platform/core/OrderedMap.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeLevelDataService;
class TILED_DataProvider;
struct RuntimeGridObjectData;
struct RuntimeLevelData;

/// The forts of the first sea have become strongholds, the ship's deck map was redrawn, and the camp gained three
/// wonders. This block empties the old fort islands into a letter and forgets them, moves the saved deck so that the
/// ship stands where the new map puts it, and raises each wonder for a player who has already reached its corner of
/// the camp, mailing what stood there.
class DataMigratorBlock0_21_0to0_22_0 : public DataMigratorBlock {
public:
    static constexpr char SHIP_TYPE_PREFIX[] = "ship_";
    static constexpr char PIERCE_WONDER_ID[] = "pierce_wonder_0";
    static constexpr char IMPACT_WONDER_ID[] = "impact_wonder_0";
    static constexpr char BLAST_WONDER_ID[] = "blast_wonder_0";

    using Ids = std::vector<std::string>;
    using IdSet = std::set<std::string>;
    using Sizes = OrderedMap<std::string, IntVector2>;

    static Ids GetFortIds();
    /// In the order in which they are emptied.
    static Ids GetFortLevelIds();
    /// The fort loot chests, which are never mailed.
    static Ids FortGridObjectBlacklistMailFilter();
    /// This block's own footprints; being listed is what makes an object span several cells here.
    static Sizes GetNonSingleCellObjectSizes();
    /// Objects that are moved out of the way rather than mailed, and never give up their cell.
    static IdSet GetImportantObjectsIds();

    void Execute() override;

private:
    struct Wonder {
        const char* id;
        int pirateLevelAbove;
        const char* cloudId;
        std::vector<IntVector2> cells;
        const char* mailTemplate;
    };

    void MigrateStrongholds();
    void MigrateShipLevelData();
    void SpawnWonders();
    void SpawnWonder(RuntimeLevelData& camp, int pirateLevel, const Wonder& wonder, const IdSet& important,
                     const Sizes& sizes);
    static void EmptyCellBySendingObjectsToMailBox(RuntimeLevelData& level, IntVector2 cell, const IdSet& important,
                                                   const Sizes& sizes, MigrationUtils::MailPart& mail);
    static void ReplaceSingleCellGridObjectWithNonImportantObject(RuntimeLevelData& level,
                                                                  RuntimeGridObjectData& importantObject,
                                                                  const IdSet& important, const Sizes& sizes,
                                                                  MigrationUtils::MailPart& mail);
    static Ref<RuntimeGridObjectData> GetSingleCellNonImportantObjectId(const RuntimeLevelData& level,
                                                                        const IdSet& important, const Sizes& sizes);
    static bool IsInCell(const RuntimeGridObjectData& object, IntVector2 cell, const Sizes& sizes);

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
};

}  // namespace brinehold
