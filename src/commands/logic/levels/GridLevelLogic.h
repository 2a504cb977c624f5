#pragma once

#include <optional>
#include <utility>

#include "commands/logic/levels/IGridLevelLogic.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class IGameLogic;
class RuntimeLevelDataService;
class RuntimeProgressionDataService;
class TimeService;
struct RuntimeGridObjectData;

/// Tells the sea map and the island panel what is going on on an island, from its record or its map.
class GridLevelLogic : public IGridLevelLogic {
public:
    GridLevelLogic(IGameLogic& gameLogic, Ref<RuntimeLevelDataService> runtimeLevelDataService)
        : gameLogic(gameLogic), runtimeLevelDataService(std::move(runtimeLevelDataService)) {}

    void ClaimIsland(const std::string& islandId) override;
    GridLevelInfo GetGridLevelInfo(const std::string& gridLevelId) override;
    std::vector<GridEntityInfo> GetGridEntityInfos(const std::string& gridLevelId) override;

private:
    GridLevelType TypeOf(const std::string& gridLevelId);
    std::vector<GridEntityInfo> DescribeMap(const std::string& gridLevelId);
    /// None for an object that will be gone when the level loads. `elapsed` is the age of its record in seconds.
    std::optional<GridEntityInfo> DescribeSaved(const std::string& gridLevelId, const RuntimeGridObjectData& object,
                                                float elapsed);
    bool IsFull(const RuntimeGridObjectData& container, float elapsed);
    bool VanishesOnTimeout(const std::string& objectId);

    IGameLogic& gameLogic;
    const Ref<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<TimeService> timeService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
};

}  // namespace brinehold
