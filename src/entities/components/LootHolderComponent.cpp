/*
 * Takes loot out of remainingLoot, either piece by piece or a whole entry at a time, and counts
 * what is left.
 */
#include "entities/components/LootHolderComponent.h"

#include <algorithm>

#include "app/base/constants/WorldIds.h"

namespace brinehold {

void LootHolderComponent::ConsumeObject(const std::string& objectId) {
    const auto found = std::ranges::find_if(remainingLoot, [&](const Loot& loot) { return loot.objectId == objectId; });
    if (found == remainingLoot.end()) {
        return;
    }
    --found->amount;
    // A used-up entry is erased, so that the next call finds a later entry of the same object.
    if (found->amount <= 0) {
        remainingLoot.erase(found);
    }
}

void LootHolderComponent::ConsumeObject(const std::string& objectId, int amount) {
    const auto found = std::ranges::find_if(
        remainingLoot, [&](const Loot& loot) { return loot.objectId == objectId && loot.amount == amount; });
    if (found != remainingLoot.end()) {
        remainingLoot.erase(found);
    }
}

// For example, 500 of TYPE_SC and 3 of another object count as 1 + 3 = 4.
int LootHolderComponent::GetTotalLootCount() const {
    int count = 0;
    for (const Loot& loot : remainingLoot) {
        const bool isCurrency = loot.objectId == Constants::TYPE_SC || loot.objectId == Constants::TYPE_HC;
        count += isCurrency ? 1 : loot.amount;
    }
    return count;
}

}  // namespace brinehold
