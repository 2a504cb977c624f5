/*
 * Finds what a converter produces by following ids through the data: from the object to its order
 * list, to the completion command, to the loot that command puts out. The icon is a separate
 * lookup that starts from the resource id found this way.
 */
#include "island_hud/converters/ConverterHudPresenterHelper.h"

#include <string>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"

namespace brinehold {

std::pair<std::string, int> ConverterHudPresenterHelper::GetResource(const GridObjectData& gridObjectData) {
    if (gridObjectData.orderListId.empty()) {
        // An empty pair means an empty id and an amount of 0, which callers test through the id.
        return {};
    }
    const Ref<OrderListData> orderList = dataProviderSystem->GetOrderListData(gridObjectData.orderListId);
    if (!orderList || orderList->onOrderCompleteCommand.empty()) {
        return {};
    }
    const Ref<CommandData> command = dataProviderSystem->GetCommandData(orderList->onOrderCompleteCommand);
    if (!command) {
        return {};
    }
    const Ref<LootData> loot = dataProviderSystem->GetLootData(command->output);
    if (!loot) {
        // Of the broken links in this chain, this is the one that gets reported; the others return
        // quietly.
        ErrorReporting::RecordException("ConverterHudPresenterHelper",
                                        "GetResource - Loot data is null for " + command->output);
        return {};
    }
    if (loot->guaranteedObjectLoot.empty()) {
        return {};
    }
    // With loot of 2 "plank" followed by 5 "nail", the result is "plank" and 2.
    return loot->guaranteedObjectLoot.front();
}

Ref<Sprite> ConverterHudPresenterHelper::GetResourceIcon(const std::string& resourceObjectId) {
    const Ref<GridObjectData> resource = dataProviderSystem->GetGridObjectData(resourceObjectId);
    if (!resource) {
        return nullptr;
    }
    return spriteAtlasService->GetSprite(resource->typeId + "_type");
}

}  // namespace brinehold
