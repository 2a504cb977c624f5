#pragma once

#include <string>
#include <vector>

#include "platform/core/EnumNames.h"

namespace brinehold {

NAMED_ENUM(GridLevelType, Island = 0, IslandFort = 1, Camp = 2, ShipAnchored = 3);

struct GridLevelInfo {
    std::string Id;
    brinehold::GridLevelType GridLevelType = brinehold::GridLevelType::Island;
    bool Visited = false;
};

/// One object of an island, as the sea map and the island panel sum it up.
struct GridEntityInfo {
    std::string GridLevelId;
    /// Its object id and its type id.
    std::string EntityId;
    std::string EntityType;
    /// Seconds; -1 for none.
    float CooldownTimer = -1;
    bool HasOrder = false;
    /// From 0 to 1.
    float OrderProgress = 0;
    bool IsResourceGenerator = false;
    bool IsContainerFull = false;
    bool IsCloud = false;
    bool IsDeadLand = false;
    /// The level at which its cloud lifts; -1 for none.
    int UnlockLevel = -1;
    // Nothing fills in the four about depots.
    bool DepotInProgress = false;
    int DepotCrewAmount = 0;
    int DepotCrewSlotsAmount = 0;
    bool DepotIsUpgrading = false;
    bool IsSessionVolatile = false;
    int SessionNumber = 0;
};

/// Describes islands and decks without loading them.
class IGridLevelDataProvider {
public:
    virtual ~IGridLevelDataProvider() = default;

    /// Throws `ArgumentError` for a level that is neither.
    virtual GridLevelInfo GetGridLevelInfo(const std::string& gridLevelId) = 0;
    /// From the level's record, with its timers brought up to now; before the first save, from its map.
    virtual std::vector<GridEntityInfo> GetGridEntityInfos(const std::string& gridLevelId) = 0;
};

class IGridLevelLogic : public IGridLevelDataProvider {
public:
    /// Marks it as visited. Throws `ArgumentError` the second time.
    virtual void ClaimIsland(const std::string& islandId) = 0;
};

}  // namespace brinehold
