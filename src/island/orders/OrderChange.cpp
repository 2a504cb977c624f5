/*
 * Looks up the objects that make up an excess payment and spawns them on the grid next to the
 * order, either directly or as the loot of one crate. If the spawn does not complete, the objects
 * themselves are mailed through `lostProperty`, not the crate.
 */
#include "island/orders/OrderChange.h"

#include <string>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "platform/core/Format.h"

namespace brinehold {

namespace {

std::vector<Loot> CrateContents(const std::vector<std::string>& objectIds) {
    std::vector<Loot> contents;
    for (const std::string& objectId : objectIds) {
        if (objectId.empty()) {
            ErrorReporting::RecordException(
                "OrderList returns: object with empty id",
                Format("{0} had an item with an empty id string.", Constants::ORDER_CHANGE_CRATE_ID));
            continue;
        }
        // An id that occurs twice gives two entries of one, not one entry of two.
        contents.push_back({.lootId = objectId, .objectId = objectId, .amount = 1});
    }
    return contents;
}

}  // namespace

void OrderChange::Pay(const std::string& typeId, int amount, const Ref<GameEntity>& source) const {
    const std::vector<std::string> objectIds = dataProvider->GetObjectIdsWithOrderValue(typeId, amount);
    // One id is spawned as itself. Three ids give a crate whose loot is replaced with three
    // entries once it stands on the grid. `front()` is read only when there is exactly one id.
    const bool needsCrate = objectIds.size() != 1;
    const auto onSpawned = [&](const CommandCallback& result) {
        if (!result.completed) {
            lostProperty.Mail(objectIds);
        } else if (needsCrate && result.spawned) {
            result.spawned->ReplaceLootHolder(
                {.triggerLootId = Constants::ORDER_CHANGE_CRATE_ID, .remainingLoot = CrateContents(objectIds)});
        }
    };
    const auto command = CommandRecords::SpawnOnGrid(needsCrate ? Constants::ORDER_CHANGE_CRATE_ID : objectIds.front());
    commandSystem->Execute(onSpawned, command, source->position(), source);
}

}  // namespace brinehold
