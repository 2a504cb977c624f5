#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class InventoryService;
class RuntimeProgressionDataService;
class SceneSystem;
struct OrderListData;

/// Tells the order HUDs what the player could deliver right now, from the inventory or from the grid.
class OrderSupply {
public:
    /// The inventory counts by type, so an object that is kept there is looked up by its type.
    bool HasObject(const std::string& objectId) const;
    bool HasType(const std::string& typeId) const;
    /// Like `HasType`, but also counts what is being carried or is on its way.
    bool HasTypeAnywhere(const std::string& typeId) const;
    bool IsLockedByLevel(const OrderListData& data) const;

    /// Of objects of one type, the one that best pays what the list still lacks: of just the right tier, else the
    /// highest below that, else the lowest above.
    static Ref<GameEntity> SelectGridEntityForOrder(const std::vector<Ref<GameEntity>>& entities,
                                                    const std::string& typeId, const GameEntity& orderEntity);

private:
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<InventoryService> inventoryService;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
