/*
 * Answers whether an item is at hand and which placed object suits an order best. The lookups
 * split on IsInventoryItemType: such types are counted in the inventory, and others are sought
 * among the scene's entities. SelectGridEntityForOrder uses none of that state and just ranks the
 * candidates it is given.
 */
#include "island_hud/orders/OrderSupply.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

bool OrderSupply::HasObject(const std::string& objectId) const {
    // The object needs a data record, which is read without a check; its type decides where to
    // look.
    const std::string typeId = dataProviderSystem->GetGridObjectData(objectId)->typeId;
    if (dataProviderSystem->IsInventoryItemType(typeId)) {
        return inventoryService->GetItemQuantity(typeId) > 0;
    }
    return static_cast<bool>(sceneSystem->GetEntityWithObjectIdOnGrid(objectId));
}

bool OrderSupply::HasType(const std::string& typeId) const {
    if (dataProviderSystem->IsInventoryItemType(typeId)) {
        return inventoryService->GetItemQuantity(typeId) > 0;
    }
    return !sceneSystem->GetAllEntitiesWithTypeOnGrid(typeId).empty();
}

bool OrderSupply::HasTypeAnywhere(const std::string& typeId) const {
    if (dataProviderSystem->IsInventoryItemType(typeId)) {
        // For inventory types the count is the whole answer, so only the scene search is wider
        // here than in HasType.
        return HasType(typeId);
    }
    return static_cast<bool>(sceneSystem->GetEntityWithTypeId(typeId));
}

bool OrderSupply::IsLockedByLevel(const OrderListData& data) const {
    // Zero means no level is required. Reaching the minimum is enough: with a minimum of 5, level
    // 4 is locked and level 5 is not.
    return data.minShipLevel != 0 &&
           runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel < data.minShipLevel;
}

Ref<GameEntity> OrderSupply::SelectGridEntityForOrder(const std::vector<Ref<GameEntity>>& entities,
                                                      const std::string& typeId, const GameEntity& orderEntity) {
    // A lone candidate is returned whatever its level, and before the order is looked up, so a
    // missing order goes unreported in this case.
    if (entities.size() == 1) {
        return entities.front();
    }
    const auto order = orderEntity.orderList().GetOrder(typeId);
    if (!order) {
        ErrorReporting::RecordException("[ORDER] Null Order", "unable to find order details for type " + typeId);
        return nullptr;
    }
    if (entities.empty()) {
        ErrorReporting::RecordException("[ORDER] Null Selection",
                                        "unable to find any appropriate item for order type " + typeId);
        return nullptr;
    }
    // What is still lacking sets the wanted level: with a target of 8 and an amount of 3, the
    // value converted is 5.
    const int wanted = GameUtils::OrderValueToLevel(order->target - order->amount);
    const auto misfit = [wanted](const Ref<GameEntity>& candidate) {
        const int level = candidate->objectData().level;
        // Pairs compare by their first part, and false sorts before true, so any level above the
        // wanted one loses to any at or below it. With 3 wanted, levels 1, 2 and 4 give (false,
        // 2), (false, 1) and (true, 1), and level 2 wins.
        return std::pair(level > wanted, std::abs(level - wanted));
    };
    return *std::min_element(entities.begin(), entities.end(),
                             [&](const auto& a, const auto& b) { return misfit(a) < misfit(b); });
}

}  // namespace brinehold
