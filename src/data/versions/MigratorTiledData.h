#pragma once

#include <string>
#include <vector>

#include "data/versions/MigrationUtils.h"
#include "platform/core/Action.h"

namespace brinehold {

class RuntimeLevelDataService;

/// Where one object can go on one of the player's levels.
struct MigratorTiledItemData {
    std::string objectId;
    Ref<RuntimeLevelData> runtimeLevelData;
    std::vector<IntVector2> unlockedPositions;
    /// The key the record is stored under, which an old record may not hold itself.
    std::string levelId;
};

/// The cells on which a migration adds objects, each with the clouds that cover it, so that an object is added only
/// where the player has cleared them. Copies share the table.
struct MigratorTiledData {
    using PositionsByLevelId = OrderedMap<std::string, MigrationUtils::CloudsByPosition>;

    /// Throws when the object already has that cell on that level.
    void AddObjectPosition(const std::string& objectId, const std::string& levelId, int x, int y,
                           const MigrationUtils::Ids& cloudIds = {});
    /// Calls back for each object and each saved level, even one without a cleared cell.
    void IterateUnlockedObjectPositions(RuntimeLevelDataService& runtimeLevelDataService,
                                        const Action<const MigratorTiledItemData&>& iterateItemCallback) const;

    Ref<OrderedMap<std::string, PositionsByLevelId>> PositionsByLevelIdByObjectId;
};

}  // namespace brinehold
